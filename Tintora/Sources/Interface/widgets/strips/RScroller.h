#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tintora/Sources/Interface/widgets/RButtonSet.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"

namespace Tintora {

// What a strip posts to its listeners, with its RScroller* as parameter.
enum class StripMessage : FourCC {
    kItemPicked = "scht"_cc,  // The short parameter is the item's index.
    kItemDoubleClicked = "scht"_cc | 0x80000000,
    kScrolled = "scdn"_cc,  // The short parameter is the first visible item, or with page scrolling the page, from 0.
};

// A row or grid of keys that shows some of many items, with an arrow on each side. Subclasses hold and draw the items.
// Its hot spots are named "<name>.1" and up, "<name>.Back" and "<name>.Forward"; the name is "Strip" at first.
class RScroller : public RInputObject, public CListener, public RSender {
public:
    static constexpr int kNoItem = -1;
    // The room that each arrow takes beside the cells.
    static constexpr int kArrowWidth = 34;

    explicit RScroller(CListener* listener, std::uint32_t spriteFlags = 0);
    ~RScroller() override;

    // The cells are the parts of a loaded sequence, or rectangles in layout coordinates. Call it once.
    void Setup(int layoutAnimationID);
    void Setup(std::vector<Rect> cells);
    // The strip of a panel: it turns whole pages, wraps around, and has help.
    void SetUpForPanel(int layoutAnimationID, int itemHint, int itemHelp);
    void SetName(const std::string& name);

    int GetItemCount() const { return mItemCount; }
    int GetVisibleCount() const { return static_cast<int>(mCells.size()); }
    int GetFirstVisible() const { return mFirstVisible; }
    int GetPage() const { return mFirstVisible / GetStep(); }
    int GetSelectedIndex() const { return mSelected; }
    // Empty for an item that is not showing.
    Rect GetItemRect(int index) const;
    int GetItemAt(Point point) const;
    bool IsActive() const { return mActive; }

    void SetScrollStep(int items);
    void SetPageScrolling();
    void SetWrapAround(bool wrap);
    // Makes the item visible and posts kScrolled.
    void ScrollTo(int index);
    void SetFirstVisible(int first);
    // With `notify`, posts kItemPicked as a click does. kNoItem clears the selection.
    void SelectItem(int index, bool notify);

    void EnableItems();
    void DisableItems();
    // Lets the strip take mouse events or not, leaving IsActive alone.
    void UpdateHotSpots(bool tracking);
    void Show();
    void Hide();
    void Redraw();

    void SetItemHelp(int hint, int help);
    void SetArrowHints(int left, int right);
    void SetArrowHelp(int left, int right);

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool Wheel(int delta, Point where) override;

protected:
    // Draws the item on its key, whose face is `face`, in the current port.
    virtual void DrawItem(int index, const Rect& face) = 0;
    virtual void DrawCell(int index, const Rect& cell);
    virtual void ItemPressed(int index, int clickCount, Point where);
    virtual void ItemReleased(Point /*where*/) {}

    // Keeps the first visible and the selected item within the new count, and redraws.
    void SetItemCount(int count);
    void PostItemMessage(StripMessage message, int shortParam);
    CListener* GetListener() const { return mListener; }
    int GetStep() const;

private:
    void AddArrow(ButtonStyle style, const Rect& rect, MessageCode message);
    void Draw();
    void Step(int direction);
    int GetFirstShowing(int index) const;
    bool CanStep(int direction) const;
    void Refresh();

    CListener* mListener = nullptr;
    std::uint32_t mSpriteFlags = 0;
    std::string mName = "Strip";
    std::vector<Rect> mCells;
    RHotSpotList mHotSpots{this};
    std::vector<RHotSpotItem*> mCellHotSpots;
    RButtonSet mArrows;
    std::unique_ptr<RDrawnSprite> mSprite;
    int mItemCount = 0;
    int mFirstVisible = 0;
    int mSelected = kNoItem;
    int mStep = 1;
    bool mPages = false;
    bool mWraps = false;
    bool mActive = true;
    bool mHidden = false;
    bool mActiveBeforeHiding = true;
};

}  // namespace Tintora
