// The alerts' windows, which present what the front end of Alerts.h is asked to show.
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/alerts/VDriverAlert.h"
#include "Tintora/Sources/Interface/alerts/VDriverAlertInsertCrayoniaDisc.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/messaging/CListener.h"

namespace Tintora {
namespace {

int RunModally(VDriverAlert& alert) {
    CListener* app = FindApplicationListener();
    if (!app) return alert.Run();

    app->Receive({.code = AppMessage::kModalBegan, .shortParam = 1});
    // No frame is composed while the alert waits, so the screen behind it is brought up to date first.
    vdUpdateScreen();
    const int result = alert.Run();
    app->Receive({AppMessage::kModalEnded});
    return result;
}

int Show(const tString& text, AlertKind kind, const tString& explanation, int defaultButton) {
    if (kind == AlertKind::kInsertDiscOrQuit || kind == AlertKind::kInsertDiscOrCancel) {
        VDriverAlertInsertCrayoniaDisc alert(text, kind, explanation, defaultButton);
        return RunModally(alert);
    }
    VDriverAlert alert(text, kind, explanation, defaultButton);
    return RunModally(alert);
}

void ShowResourceNotFound() {
    VDriverAlert alert(GetLocalizedString("General", "RequestedResourceNotFound"), AlertKind::kFatal, {}, 1);
    alert.RenameButton(0, GetLocalizedString("NotCapitalizedQuit"));
    RunModally(alert);
}

// As the program loads, so that the first alert, however early, has its window.
[[maybe_unused]] const bool kInstalled =
    (SetAlertPresenter({.show = Show, .showResourceNotFound = ShowResourceNotFound}), true);

}  // namespace
}  // namespace Tintora
