// Makes page objects something that the child can pick up: it keeps an outline around each, opens the edit frame of the
// chosen one, and takes the mouse and the keys for them. Every panel owns one, which shows nothing until it is asked.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"
#include "Tintora/document/objects/PageObjectTypes.h"

namespace Tintora {

class REditFrame;
class RHotSpotItem;
class RHotSpotList;
class RObjectFrame;
class RPageObject;

enum class FrameMessage {
    // The parameter is an RPageObject*. The page sends these two by itself, before it tells the panel.
    kAddFrame = 1250,  // With short parameter 1, also selects it.
    kRemoveFrame = 1251,

    kDeleteSelected = 1253,
    kCopySelected = 1254,
    kAddCopy = 1255,  // The parameter is a PageClip*.

    // The parameter is an object type.
    kFlattenSelected = 1600,
    kFlattenType = 1601,
};

class RFrameMaker : public CListener, public RInputObject, public RSender {
public:
    static constexpr int kNoSelection = -1;

    // The list is the panel's, and outlives the frame maker.
    explicit RFrameMaker(RHotSpotList& hotSpots);
    ~RFrameMaker() override;

    void RegisterInput();
    void SetArrowKeysEnabled(bool enabled) { mArrowKeysEnabled = enabled; }
    // Called with true when an object gets an edit frame and with false when it loses it, so that a strip which also
    // walks with the arrow keys can leave them to the frame.
    void SetEditFrameObserver(std::function<void(bool framed)> observer) { mEditFrameObserver = std::move(observer); }

    // Frames the page's animations, movies and texts, or those of one type, selects one, and answers how many there
    // are. Objects of that type which come back by undo get frames too, until ClearFrames.
    int CreateObjectFrames(FourCC filter = kAnyObjectType);
    void ClearFrames();
    bool IsFraming(FourCC type) const;
    // Take the frames away for a while. DropFrames answers whether there is anything to rebuild.
    bool DropFrames();
    void RebuildFrames();

    // An object never has two.
    void AddObjectFrame(RPageObject& object, bool select);
    // Selects the topmost of the others when nothing is left selected.
    void RemoveObjectFrame(const RPageObject& object);
    void RemoveEditedFrame();
    // Removes the frames of an object that is about to be destroyed, and does nothing else.
    void ForgetObject(const RPageObject& object);
    // Both leave the selected one alone.
    void ShowObjectFrames();
    void HideObjectFrames();
    int GetFrameCount() const { return static_cast<int>(mFrames.size()); }

    void OpenEditFrame(int index);
    void CloseEditFrame();
    // Null when nothing is selected.
    REditFrame* GetEditFrame() const { return mEditFrame.get(); }
    RPageObject* GetEditedObject() const;
    int GetSelectedIndex() const;

    // Puts a copy on the page, at the next paste position, and selects it. Null when the page has refused it.
    RPageObject* AddCopy(const RPageObject& original);

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool MouseDown(const MousePress& press) override;
    bool MouseMoved(Point point) override;
    bool MouseUp(Point point) override;
    void Idle(std::uint32_t now) override;
    void NoteHandledEvent(const InputEvent& event) override;
    bool KeyDown(const zfxKeyStroke& key) override;
    bool TextInput(std::u16string_view text) override;

private:
    std::unique_ptr<REditFrame> MakeEditFrame(RPageObject& object) const;
    int FindFrame(const RPageObject* object) const;
    void DiscardEditFrame();
    bool PressObjectFrame(const RHotSpotItem& item, Point point);
    bool MayDuplicate() const;
    void DuplicateDragged(Point point);
    RPageObject* InsertCopy(const RPageObject& original, Point where);
    bool Nudge(const zfxKeyStroke& key);
    void SelectNext();
    bool DeleteByKey();
    void DeleteEdited(bool withPuff);
    void FlattenSelected(FourCC type);
    void FlattenType(FourCC type);

    RHotSpotList& mHotSpots;
    std::optional<FourCC> mFilter;
    // In page order.
    std::vector<std::unique_ptr<RObjectFrame>> mFrames;
    std::unique_ptr<REditFrame> mEditFrame;
    bool mArrowKeysEnabled = true;
    std::function<void(bool framed)> mEditFrameObserver;
};

// That of the easel's open panel; null without one.
RFrameMaker* FindFrameMaker();

}  // namespace Tintora
