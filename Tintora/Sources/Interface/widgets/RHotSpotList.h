#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Tintora/Sources/Interface/widgets/RHotSpotItem.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"

namespace Tintora {

enum class HotSpotListMessage {
    kRefresh = 104,      // Sets cursor and highlight anew from where the mouse is.
    kSetHandling = 105,  // SetHandling with the short parameter.
};

// The hot spots of one screen, panel, dialog or strip. It follows the mouse over them, sets the cursor and sends their
// messages. Later items lie above earlier ones, and younger lists above older ones. A new list is at the front of the
// input list, and tracking.
class RHotSpotList : public RInputObject, public CListener, public RSender {
public:
    enum class Operation { kEnableButtons, kDisableButtons, kEnableItems, kDisableItems, kRemoveItems };

    explicit RHotSpotList(CListener* owner);
    ~RHotSpotList() override;

    RHotSpotItem* AddHotSpot(const HSInfo& info);
    RHotSpotItem* AddHotSpot(std::unique_ptr<RHotSpotItem> item);
    // The item shows the sequence `info.imageID` while it is active, and covers it unless `info` has a rectangle.
    RHotSpotItem* AddSpriteHotSpot(const HSInfo& info, CListener* target);
    // Deletes the item. Null and items of other lists are ignored.
    void RemoveHotSpot(RHotSpotItem* item);

    int GetItemCount() const { return static_cast<int>(mItems.size()); }
    RHotSpotItem* GetItem(int index) const;
    // The top active item there, or null.
    RHotSpotItem* GetItemAt(Point point) const;
    // Of the last press that an item took.
    int GetClickCount() const { return mClickCount; }
    CListener* GetOwner() const { return mOwner; }

    // For the items whose message or group lies in the range. A `last` of 0 means `first` alone.
    void ApplyToRange(int first, int last, Operation operation);

    void StartTracking();
    void StopTracking();
    bool IsTracking() const { return GetEventMask() != kNoEvents; }
    // Off, the list still takes presses but leaves cursor and highlight alone.
    void SetMoveTracking(bool on) { mTracksMoves = on; }
    // Lets go of the item under or held by the mouse; true when there was one.
    bool ResetHilite();

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool MouseDown(const MousePress& press) override;
    bool MouseUp(Point point) override;
    bool MouseMoved(Point point) override;
    void NoteHandledEvent(const InputEvent& event) override;

    static void SetCursor(int cursorID);
    // Shows the cursor that belongs where the mouse is.
    static void RefreshCursor();
    // While the lock count is above 0 no list changes the cursor by itself.
    static void LockCursor();
    static void ResetCursorLock();
    // For when something other than a hot spot has changed the cursor: the next movement chooses it again.
    static void ForgetShownCursor();
    // Off, no list takes presses: while one panel makes way for the next.
    static void SetHandling(bool on);

    // The top item of that name in any list, preferring one that can be pressed; null when there is none.
    static RHotSpotItem* Find(std::string_view name);
    // The top active item there in any tracking list.
    static RHotSpotItem* FindAt(Point point);

private:
    friend class RHotSpotItem;

    int GetLayer() const;
    void Hover(RHotSpotItem* item, Point point);
    void LetGo(RHotSpotItem& item);
    void Send(RHotSpotItem& item, MessageCode code, int shortParam, Point point);
    static void UpdateCursor(Point point);

    CListener* mOwner = nullptr;
    std::vector<std::unique_ptr<RHotSpotItem>> mItems;
    RHotSpotItem* mHovered = nullptr;
    RHotSpotItem* mPressed = nullptr;
    int mClickCount = 0;
    bool mTracksMoves = true;
};

}  // namespace Tintora
