/*
 * Shows a grid of samples beside an anchor and reports to its owner what the mouse does there. The
 * constructor registers for input, so the pop-up is live at once. While the button is held, Touch
 * marks the cell under the mouse and sends kTouched; a release on a cell, Escape or a press
 * outside leads to Finish, which sends kFinished. The owner then deletes the pop-up.
 */
#include "Tintora/Sources/Interface/widgets/pickers/RSwatchPopup.h"

#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "platform/events/Keys.h"

namespace Tintora {
namespace {

constexpr int kMargin = 14;
constexpr int kGapToAnchor = 12;

Rect PlacePanel(const Rect& anchor, const RSwatchPopup::Grid& grid) {
    // Rounds up so that a part-filled row gets its space: 21 cells in 7 columns need 3 rows, 22
    // need 4.
    const int rows = (grid.count + grid.columns - 1) / grid.columns;
    const Size size{grid.columns * grid.cell.width + 2 * kMargin, rows * grid.cell.height + 2 * kMargin};
    // Aligned to the anchor's bottom, but a tall panel is pushed down rather than let its top
    // leave the design area.
    const int top = std::max(anchor.bottom - size.height, RSmartLayout::GetCurrent().GetDesignRect().top);
    return Rect::At({anchor.right + kGapToAnchor, top}, size);
}

}  // namespace

// PlacePanel reads the member mGrid, as the parameter has been moved from; mGrid must stay
// declared before mSprite.
RSwatchPopup::RSwatchPopup(CListener* owner, const Rect& anchor, Grid grid, int chosen)
    : mOwner(owner), mGrid(std::move(grid)), mChosen(chosen), mSprite(PlacePanel(anchor, mGrid), [this] { Draw(); }) {
    mHotSpots.AddHotSpot({.kind = HotSpotKind::kArea, .rect = RSmartLayout::GetCurrent().GetDisplayRect()});
    for (int index = 0; index < mGrid.count; ++index)
        mHotSpots.AddHotSpot(
            {.kind = HotSpotKind::kArea, .name = mGrid.name + "." + std::to_string(index), .rect = GetCell(index)});
    Register(kMouseButtonEvents | kMouseMovedEvents | kKeyEvents);
    PlayInterfaceSound(InterfaceSound::kDialogOpens);
}

Rect RSwatchPopup::GetCell(int index) const {
    const Point place{index % mGrid.columns * mGrid.cell.width, index / mGrid.columns * mGrid.cell.height};
    return Rect::At(mSprite.GetBounds().TopLeft() + Point{kMargin, kMargin} + place, mGrid.cell);
}

int RSwatchPopup::GetCellAt(Point point) const {
    for (int index = 0; index < mGrid.count; ++index)
        if (GetCell(index).Contains(point)) return index;
    return kNoCell;
}

bool RSwatchPopup::MouseDown(const MousePress& press) {
    mHeld = mSprite.GetBounds().Contains(press.where);
    if (mHeld)
        Touch(GetCellAt(press.where));
    else
        Finish(kNoCell);
    return true;
}

bool RSwatchPopup::MouseMoved(Point point) {
    if (mHeld) Touch(GetCellAt(point));
    return true;
}

// The press that opened the pop-up may also be dragged onto a cell.
bool RSwatchPopup::MouseUp(Point point) {
    // A release off the cells leaves the pop-up open with the last touched cell still marked, so a
    // plain click can open it and a second one choose.
    mHeld = false;
    if (const int cell = GetCellAt(point); cell != kNoCell) Finish(cell);
    return true;
}

bool RSwatchPopup::TextInput(std::u16string_view text) {
    if (text[0] == platform::kEscapeCharacter) Finish(kNoCell);
    return true;
}

void RSwatchPopup::Touch(int cell) {
    // Moving within one cell sends nothing more, and the margins keep the last mark.
    if (cell == kNoCell || cell == mChosen) return;
    mChosen = cell;
    mSprite.Invalidate();
    SendTo(mOwner, SwatchMessage::kTouched, {}, cell);
}

void RSwatchPopup::Finish(int cell) {
    // Input is given up before the owner hears of it, since the owner may destroy the pop-up in
    // answer. The handlers here use no members after Finish.
    Unregister();
    if (cell != kNoCell) PlayInterfaceSound(InterfaceSound::kColor);
    SendTo(mOwner, SwatchMessage::kFinished, {}, cell);
}

void RSwatchPopup::Draw() {
    DrawDialogPanel(mSprite.GetBounds());
    for (int index = 0; index < mGrid.count; ++index) mGrid.draw(index, GetCell(index), index == mChosen);
}

}  // namespace Tintora
