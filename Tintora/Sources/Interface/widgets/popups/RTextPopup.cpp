/*
 * Builds a platform menu from the texts each time Track runs, then makes a new choice current and
 * broadcasts it. Choosing the item that is already current sends nothing.
 */
#include "Tintora/Sources/Interface/widgets/popups/RTextPopup.h"

#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "platform/windows/Menu.h"

namespace Tintora {
namespace {

constexpr int kPopupMenuID = 1000;

}  // namespace

void RTextPopup::Init(int currentIndex, std::vector<std::string> items, int separator) {
    mCurrent = currentIndex;
    mItems = std::move(items);
    mSeparator = separator;
}

std::string RTextPopup::GetCurrentText() const {
    return mCurrent >= 0 && mCurrent < GetItemCount() ? mItems[mCurrent] : "";
}

void RTextPopup::Track() {
    if (mItems.empty()) return;
    TellApplication({AppMessage::kSkipNextTip});
    vdUpdateScreen();
    // Menu items count from 1, so item 3 becomes index 2, and 0 for no choice becomes -1, which is
    // kNoIndex.
    const int index = PopUpAt(RSmartLayout::GetCurrent().LayoutToWindow(GetBounds().TopLeft())) - 1;
    if (index == kNoIndex || index == mCurrent) return;
    // SendChoice broadcasts only while mPending is set.
    mCurrent = mPending = index;
    SendChoice();
}

int RTextPopup::PopUpAt(Point globalPoint) const {
    platform::Menu menu(kPopupMenuID, "");
    for (int index = 0; index < GetItemCount(); ++index) {
        // The line replaces the text at its index but still takes a number, so the items after it
        // keep matching mItems.
        if (index == mSeparator)
            menu.items.push_back({.text = "-"});
        else
            menu.items.push_back({.text = mItems[index], .checked = index == mCurrent, .literal = true});
    }
    return platform::TrackPopUpMenu(menu, globalPoint).item;
}

}  // namespace Tintora
