/*
 * Shows a window of items in a fixed set of cells: place p shows item mFirstVisible + p. Setup
 * builds the hot spots, the sprite and the arrows, whose messages come back to HandleMessage and
 * lead to ItemPressed, ItemReleased or Step. Scrolling by arrow, wheel or call passes through
 * SetFirstVisible, which clamps the position, refreshes the strip and posts kScrolled. Refresh
 * brings hot spots and arrows in line with the count, position and visibility. Before Setup it
 * does nothing, so counts and scroll settings may be set earlier.
 */
#include "Tintora/Sources/Interface/widgets/strips/RScroller.h"

#include <algorithm>

#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"

namespace Tintora {
namespace {

enum class PartMessage { kCellPressed = 1381, kCellReleased = 1382, kBack = 1383, kForward = 1384 };

constexpr int kArrowHeight = 56;
constexpr int kArrowGap = 2;
constexpr int kBackArrowHint = 159;
constexpr int kForwardArrowHint = 160;
constexpr int kBackArrowHelp = 29;
constexpr int kForwardArrowHelp = 30;
constexpr Pixel kEmptyCell = 0x30000000;

}  // namespace

RScroller::RScroller(CListener* listener, std::uint32_t spriteFlags) : mListener(listener), mSpriteFlags(spriteFlags) {
    if (listener) AddListener(listener);
    Register(kWheelEvents);
}

RScroller::~RScroller() = default;

void RScroller::Setup(int layoutAnimationID) {
    Setup(vdGetAnimationPartRects(layoutAnimationID));
}

void RScroller::Setup(std::vector<Rect> cells) {
    mCells = std::move(cells);
    // Without cells there is no sprite and there are no arrows; the other methods test for this
    // before they use them.
    if (mCells.empty()) return;
    Rect bounds;
    for (int place = 0; place < GetVisibleCount(); ++place) {
        bounds = bounds.Union(mCells[place]);
        // The hot spot carries its place, not an item, so scrolling needs no new hot spots.
        mCellHotSpots.push_back(mHotSpots.AddHotSpot({.rect = mCells[place],
                                                      .pressMessage = PartMessage::kCellPressed,
                                                      .releaseMessage = PartMessage::kCellReleased,
                                                      .number = place}));
    }
    mSprite = std::make_unique<RDrawnSprite>(
        bounds, [this] { Draw(); }, mSpriteFlags);

    const Rect arrow =
        Rect::OfSize({kArrowWidth - kArrowGap, std::min(kArrowHeight, bounds.Height())}).CenteredIn(bounds);
    // Back must be added before forward, since the arrows are later found by position 0 and 1.
    // Bounds from 100 to 400 put them at 66 to 98 and 402 to 434.
    AddArrow(ButtonStyle::kLeftArrow, arrow.MovedTo({bounds.left - kArrowWidth, arrow.top}), PartMessage::kBack);
    AddArrow(ButtonStyle::kRightArrow, arrow.MovedTo({bounds.right + kArrowGap, arrow.top}), PartMessage::kForward);
    // Applies a name that was given before the hot spots existed.
    SetName(mName);
    // Every strip's arrows say what they do, in help mode too; a panel may give them words of its own.
    SetArrowHints(kBackArrowHint, kForwardArrowHint);
    SetArrowHelp(kBackArrowHint, kForwardArrowHint);
    Refresh();
}

void RScroller::SetUpForPanel(int layoutAnimationID, int itemHint, int itemHelp) {
    Setup(layoutAnimationID);
    SetPageScrolling();
    SetWrapAround(true);
    SetItemHelp(itemHint, itemHelp);
    SetArrowHints(kBackArrowHint, kForwardArrowHint);
    SetArrowHelp(kBackArrowHelp, kForwardArrowHelp);
}

void RScroller::AddArrow(ButtonStyle style, const Rect& rect, MessageCode message) {
    mArrows.Add(std::make_unique<RButton>(ButtonRecord{.id = 1, .rect = rect, .style = style, .message = message}, this,
                                          mHotSpots, mSpriteFlags));
}

void RScroller::SetName(const std::string& name) {
    mName = name;
    if (mCells.empty()) return;
    for (int place = 0; place < GetVisibleCount(); ++place)
        mCellHotSpots[place]->SetName(name + "." + std::to_string(place + 1));
    mArrows[0].GetHotSpot()->SetName(name + ".Back");
    mArrows[1].GetHotSpot()->SetName(name + ".Forward");
}

Rect RScroller::GetItemRect(int index) const {
    const int place = index - mFirstVisible;
    // An index before the first visible item, kNoItem included, gives a negative place and so an
    // empty rect.
    return index < mItemCount && place >= 0 && place < GetVisibleCount() ? mCells[place] : Rect{};
}

int RScroller::GetItemAt(Point point) const {
    for (int index = mFirstVisible; index < mFirstVisible + GetVisibleCount(); ++index)
        if (GetItemRect(index).Contains(point)) return index;
    return kNoItem;
}

void RScroller::SetScrollStep(int items) {
    mStep = std::max(items, 1);
    mPages = false;
    Refresh();
}

void RScroller::SetPageScrolling() {
    mPages = true;
    Refresh();
}

void RScroller::SetWrapAround(bool wrap) {
    mWraps = wrap;
    Refresh();
}

int RScroller::GetStep() const {
    return mPages ? std::max(GetVisibleCount(), 1) : mStep;
}

// The smallest multiple of the step from which the item shows.
int RScroller::GetFirstShowing(int index) const {
    // With 20 items, 6 visible and a step of 3, item 19 gives 14, rounded up to 15. An index past
    // the end counts as the last item, so passing the item count yields the last scroll position.
    const int beyond = std::min(index, mItemCount - 1) - GetVisibleCount() + 1;
    return beyond <= 0 ? 0 : (beyond + GetStep() - 1) / GetStep() * GetStep();
}

void RScroller::ScrollTo(int index) {
    SetFirstVisible(GetFirstShowing(index));
}

void RScroller::SetFirstVisible(int first) {
    // The upper limit is itself a multiple of the step, so the last page may have empty cells: 14
    // items in pages of 6 end at 12.
    mFirstVisible = std::clamp(first, 0, GetFirstShowing(mItemCount));
    Refresh();
    // Posted even when the position has not changed.
    PostItemMessage(StripMessage::kScrolled, mPages ? mFirstVisible / GetStep() : mFirstVisible);
}

bool RScroller::CanStep(int direction) const {
    const int last = GetFirstShowing(mItemCount);
    // A last position of 0 means that everything fits, and then wrapping does not apply either.
    return last > 0 && (mWraps || (direction < 0 ? mFirstVisible > 0 : mFirstVisible < last));
}

void RScroller::Step(int direction) {
    if (!CanStep(direction)) return;
    const int last = GetFirstShowing(mItemCount);
    if (direction < 0)
        SetFirstVisible(mFirstVisible == 0 ? last : mFirstVisible - GetStep());
    else
        SetFirstVisible(mFirstVisible == last ? 0 : mFirstVisible + GetStep());
}

void RScroller::SelectItem(int index, bool notify) {
    // An index out of range clears the selection, and nothing is posted for it.
    mSelected = index >= 0 && index < mItemCount ? index : kNoItem;
    Redraw();
    if (notify && mSelected != kNoItem) PostItemMessage(StripMessage::kItemPicked, index);
}

void RScroller::SetItemCount(int count) {
    // The new count must be stored first, because GetFirstShowing reads it.
    mItemCount = count;
    if (mSelected >= count) mSelected = kNoItem;
    // Passes the old position only to have it clamped; kScrolled is posted just when the strip had
    // to move.
    if (mFirstVisible > GetFirstShowing(count)) SetFirstVisible(mFirstVisible);
    Refresh();
}

void RScroller::PostItemMessage(StripMessage message, int shortParam) {
    Post(message, this, shortParam);
}

void RScroller::EnableItems() {
    mActive = true;
    UpdateHotSpots(true);
}

void RScroller::DisableItems() {
    mActive = false;
    UpdateHotSpots(false);
}

void RScroller::UpdateHotSpots(bool tracking) {
    if (tracking)
        mHotSpots.StartTracking();
    else
        mHotSpots.StopTracking();
}

void RScroller::Show() {
    if (!std::exchange(mHidden, false)) return;
    if (mActiveBeforeHiding) EnableItems();
    Refresh();
}

void RScroller::Hide() {
    // A second Hide must stop here, or it would record the inactive state left by the first, and
    // Show would no longer enable the items.
    if (std::exchange(mHidden, true)) return;
    mActiveBeforeHiding = mActive;
    DisableItems();
    Refresh();
}

void RScroller::Redraw() {
    if (mSprite) mSprite->Invalidate();
}

void RScroller::Refresh() {
    if (!mSprite) return;
    mSprite->SetVisible(!mHidden);
    for (int place = 0; place < GetVisibleCount(); ++place) {
        // Cells beyond the last item take no presses.
        if (!mHidden && mFirstVisible + place < mItemCount)
            mCellHotSpots[place]->Enable();
        else
            mCellHotSpots[place]->Disable();
    }
    for (const int direction : {-1, 1}) {
        // The comparison gives 0 for the back arrow and 1 for the forward one.
        RButton& arrow = mArrows[direction > 0];
        if (mHidden || mItemCount == 0) {
            arrow.Disable();
            continue;
        }
        if (!arrow.IsEnabled()) arrow.Enable();
        // While there are items, an arrow that cannot step stays enabled and is only dimmed.
        arrow.SetDimmed(!CanStep(direction));
    }
    Redraw();
}

void RScroller::SetItemHelp(int hint, int help) {
    for (RHotSpotItem* cell : mCellHotSpots) cell->SetHelpNumbers(hint, help);
}

void RScroller::SetArrowHints(int left, int right) {
    for (int side = 0; side < mArrows.GetCount(); ++side) {
        RHotSpotItem& arrow = *mArrows[side].GetHotSpot();
        // Hint and help are set by one call, so the number that should stay is read back and
        // passed again.
        arrow.SetHelpNumbers(side == 0 ? left : right, arrow.GetInfo().helpNumber);
    }
}

void RScroller::SetArrowHelp(int left, int right) {
    for (int side = 0; side < mArrows.GetCount(); ++side) {
        RHotSpotItem& arrow = *mArrows[side].GetHotSpot();
        arrow.SetHelpNumbers(arrow.GetInfo().hintNumber, side == 0 ? left : right);
    }
}

void RScroller::HandleMessage(const zfMessage& message, MessageWord) {
    switch (message.code.As<PartMessage>()) {
        case PartMessage::kCellPressed:
            // With first visible item 12, place 2 means item 14. A place without an item is
            // ignored.
            if (const int index = mFirstVisible + message.shortParam; index < mItemCount) {
                PlayInterfaceSound(InterfaceSound::kChoice);
                ItemPressed(index, mHotSpots.GetClickCount(), message.data.AsPoint());
            }
            break;
        case PartMessage::kCellReleased:
            ItemReleased(message.data.AsPoint());
            break;
        case PartMessage::kBack:
            Step(-1);
            break;
        case PartMessage::kForward:
            Step(1);
            break;
    }
}

bool RScroller::Wheel(int delta, Point where) {
    if (!mSprite || !mHotSpots.IsTracking() || delta == 0 || !mSprite->GetBounds().Contains(where)) return false;
    // A positive delta goes back. The result is true even if the strip is at its end and does not
    // move.
    Step(delta > 0 ? -1 : 1);
    return true;
}

void RScroller::ItemPressed(int index, int, Point) {
    SelectItem(index, true);
}

void RScroller::Draw() {
    // A strip without any items draws nothing, not even its empty cells.
    if (mItemCount == 0) return;
    for (int place = 0; place < GetVisibleCount(); ++place) {
        if (mFirstVisible + place < mItemCount)
            DrawCell(mFirstVisible + place, mCells[place]);
        else
            DrawRoundBox(mCells[place], 10, kEmptyCell);
    }
}

void RScroller::DrawCell(int index, const Rect& cell) {
    const KeyLook look = index == mSelected ? KeyLook::kChosen : KeyLook::kNormal;
    // Draws at the given rect and not at the item's place, since RDragScroller also uses this for
    // the carried copy. The face depends on the look, so both calls need the same one.
    DrawKeyShape(cell, look);
    DrawItem(index, GetKeyFace(cell, look));
}

}  // namespace Tintora
