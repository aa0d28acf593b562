#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"

#include <algorithm>

namespace Tintora {

void RDblClckBitmapScroller::EnableArrowKeys(bool enable) {
    SetEventMask(enable ? GetEventMask() | kKeyEvents : GetEventMask() & ~kKeyEvents);
}

bool RDblClckBitmapScroller::TextInput(std::u16string_view text) {
    constexpr char16_t kLeftArrow = 28;
    constexpr char16_t kRightArrow = 29;
    if (!IsActive() || GetItemCount() == 0 || (text[0] != kLeftArrow && text[0] != kRightArrow)) return false;

    const int index = std::clamp(GetSelectedIndex() + (text[0] == kLeftArrow ? -1 : 1), 0, GetItemCount() - 1);
    mChosenWithKeys = true;
    if (GetItemRect(index).IsEmpty()) ScrollTo(index);
    SelectItem(index, true);
    return true;
}

void RDblClckBitmapScroller::ItemPressed(int index, int clickCount, Point) {
    mChosenWithKeys = false;
    if (clickCount > 1 && index == GetSelectedIndex())
        PostItemMessage(StripMessage::kItemDoubleClicked, index);
    else
        SelectItem(index, true);
}

}  // namespace Tintora
