/*
 * Follows one press from ItemPressed through MouseMoved to ItemReleased, and ends it as a click, a
 * drop or nothing. A sprite in mCarried marks that the press has become a drag.
 */
#include "Tintora/Sources/Interface/widgets/strips/RDragScroller.h"

#include <cstdlib>

#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"

namespace Tintora {
namespace {

// Small hands wobble while they click.
constexpr int kDragThreshold = 10;

}  // namespace

RDragScroller::RDragScroller(CListener* owner) : RScroller(owner) {
    SetEventMask(GetEventMask() | kMouseMovedEvents);
}

void RDragScroller::ItemPressed(int index, int, Point where) {
    mCarried.reset();
    mPress = Press{index, where, GetItemRect(index)};
}

bool RDragScroller::MouseMoved(Point point) {
    if (!mPress || mTrashRect.IsEmpty()) return false;
    // A strip made inactive during a press forgets it, so the release does nothing.
    if (!IsActive()) {
        mPress.reset();
        mCarried.reset();
        return false;
    }
    const Point moved = point - mPress->where;
    if (mCarried) {
        // The larger of the two distances decides: 9 across and 10 down starts a drag, 9 and 9
        // does not.
        mCarried->SetBounds(mPress->cell.Offset(moved));
    } else if (std::max(std::abs(moved.x), std::abs(moved.y)) >= kDragThreshold) {
        mCarried = std::make_unique<RDrawnSprite>(mPress->cell.Offset(moved), [this, index = mPress->index] {
            if (index < GetItemCount()) DrawCell(index, mCarried->GetBounds());
        });
    }
    return false;
}

void RDragScroller::ItemReleased(Point where) {
    // Handles the last stretch, so a release beyond the threshold is a drop even if no move came
    // before it.
    MouseMoved(where);
    const std::optional<Press> press = std::exchange(mPress, std::nullopt);
    const bool dragged = std::exchange(mCarried, nullptr) != nullptr;
    // The items may have become fewer since the press.
    if (!press || press->index >= GetItemCount()) return;
    if (dragged)
        ItemDropped(press->index, where, mTrashRect.Contains(where));
    else if (press->cell.Contains(where))
        ItemClicked(press->index, where);
}

void RDragScroller::SendDrop(const StripDrop& drop) {
    const bool removed = drop.operation == StripDrop::Operation::kRemove;
    PlayInterfaceSound(removed ? InterfaceSound::kItemRemoved : InterfaceSound::kItemPlaced);
    // The message carries a pointer, so the drop has to live in a member and not on the stack.
    mDrop = drop;
    SendTo(GetListener(), DragStripMessage::kDropped, &std::as_const(mDrop));
}

}  // namespace Tintora
