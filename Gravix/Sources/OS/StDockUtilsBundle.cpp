#include "Gravix/Sources/OS/StDockUtilsBundle.h"

#include "Gravix/Sources/OS/SystemUI.h"
#include "platform/windows/Menu.h"

namespace {

bool gAutoHide = true;

}  // namespace

void StDockUtilsBundle::setDockAutoHide(bool hide) {
    if (hide) {
        const bool menuBarWasVisible = platform::IsMenuBarVisible();
        SystemUI::suppressContent();
        if (!menuBarWasVisible) platform::SetMenuBarVisible(false);
    } else {
        SystemUI::restoreNormal();
    }
    gAutoHide = hide;
}

bool StDockUtilsBundle::getDockAutoHide() {
    return gAutoHide;
}
