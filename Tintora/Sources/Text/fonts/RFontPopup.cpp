/*
 * Tracks the loader's one menu at the pop-up's place and broadcasts a choice that differs from the
 * current one. Fetching the menu may block until all previews have come.
 */
#include "Tintora/Sources/Text/fonts/RFontPopup.h"

#include "Tintora/Sources/Text/fonts/FontMenuLoader.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/messaging/ApplicationListener.h"

namespace Tintora {

void RFontPopup::Track() {
    platform::Menu& menu = GetFontMenuLoader().GetMenu();
    if (menu.items.empty()) return;
    TellApplication({AppMessage::kSkipNextTip});
    vdUpdateScreen();

    // The menu is shared, so the check mark must go on every way out, or it would show up in the
    // next pop-up.
    const ScopeExit uncheck([&] {
        for (platform::MenuItem& item : menu.items) item.checked = false;
    });
    if (mCurrent >= 0 && mCurrent < std::ssize(menu.items)) menu.items[mCurrent].checked = true;
    const Rect bounds = RSmartLayout::GetCurrent().LayoutToWindow(GetBounds());
    menu.minimumWidth = bounds.Width();
    // TrackPopUpMenu counts items from 1, so item 3 means font 2.
    const int index = platform::TrackPopUpMenu(menu, bounds.TopLeft()).item - 1;
    if (index == kNoIndex || index == mCurrent) return;
    mCurrent = index;
    SendChoice();
}

void RFontPopup::SendChoice() {
    mPending = kNoIndex;
    BroadcastChoice();
}

}  // namespace Tintora
