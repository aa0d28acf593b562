#include "Tintora/Sources/Interface/alerts/Alerts.h"

#include "Tintora/Sources/Interface/alerts/VDriverAlert.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/locator/VDriverAlertInsertCrayoniaDisc.h"

namespace Tintora {
namespace {

int RunModally(VDriverAlert& alert) {
    RApplication* app = FindApp();
    if (!app) return alert.Run();

    app->Receive({.code = AppMessage::kModalBegan, .shortParam = 1});
    // No frame is composed while the alert waits, so the screen behind it is brought up to date first.
    vdUpdateScreen();
    const int result = alert.Run();
    app->Receive({AppMessage::kModalEnded});
    return result;
}

}  // namespace

int ShowAlert(const tString& text, AlertKind kind, const tString& explanation, int defaultButton) {
    if (kind == AlertKind::kInsertDiscOrQuit || kind == AlertKind::kInsertDiscOrCancel) {
        VDriverAlertInsertCrayoniaDisc alert(text, kind, explanation, defaultButton);
        return RunModally(alert);
    }
    VDriverAlert alert(text, kind, explanation, defaultButton);
    return RunModally(alert);
}

int ShowAlertWithCString(const char* text, AlertKind kind, const char* explanation, int defaultButton) {
    return ShowAlert(text, kind, explanation, defaultButton);
}

int ShowQuickAlert(const tString& text, AlertKind kind) {
    return ShowAlert(text, kind);
}

int ShowQuickAlertC(const char* text, AlertKind kind) {
    return ShowAlert(text, kind);
}

void ShowStandardAlert(StandardAlert which) {
    if (which == StandardAlert::kNameAlreadyUsed) {
        ShowAlert(GetLocalizedString("RDlgWarnings", "NameAlreadyUsed"));
        return;
    }
    VDriverAlert alert(GetLocalizedString("General", "RequestedResourceNotFound"), AlertKind::kFatal, {}, 1);
    alert.RenameButton(0, GetLocalizedString("NotCapitalizedQuit"));
    RunModally(alert);
}

}  // namespace Tintora
