/*
 * Adds arrow keys and double clicks to the picture strip, and remembers which of keys or mouse
 * made the last choice.
 */
#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"

#include "platform/events/Keys.h"

#include <algorithm>

namespace Tintora {

void RDblClckBitmapScroller::EnableArrowKeys(bool enable) {
    SetEventMask(enable ? GetEventMask() | kKeyEvents : GetEventMask() & ~kKeyEvents);
}

bool RDblClckBitmapScroller::TextInput(std::u16string_view text) {
    const bool left = text[0] == platform::kLeftCharacter;
    if (!IsActive() || GetItemCount() == 0 || (!left && text[0] != platform::kRightCharacter)) return false;

    // With nothing selected, -1, either key chooses item 0; at the ends the clamp keeps the same
    // item, which is still posted again.
    const int index = std::clamp(GetSelectedIndex() + (left ? -1 : 1), 0, GetItemCount() - 1);
    mChosenWithKeys = true;
    if (GetItemRect(index).IsEmpty()) ScrollTo(index);
    SelectItem(index, true);
    return true;
}

void RDblClckBitmapScroller::ItemPressed(int index, int clickCount, Point) {
    mChosenWithKeys = false;
    // A second press on another item is an ordinary pick.
    if (clickCount > 1 && index == GetSelectedIndex())
        PostItemMessage(StripMessage::kItemDoubleClicked, index);
    else
        SelectItem(index, true);
}

}  // namespace Tintora
