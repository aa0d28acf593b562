/*
 * Passes each request for an alert to the one installed presenter, so that callers need not depend
 * on the window classes. The shorter forms all end in ShowAlert.
 */
#include "Tintora/Sources/Interface/alerts/Alerts.h"

#include <utility>

#include "Tintora/Sources/Utility/LocalizedString.h"

namespace Tintora {
namespace {

AlertPresenter& Presenter() {
    // Made at the first use, so a presenter can be installed while other files' globals are still
    // being initialised.
    static AlertPresenter presenter;
    return presenter;
}

}  // namespace

void SetAlertPresenter(AlertPresenter presenter) {
    Presenter() = std::move(presenter);
}

int ShowAlert(const tString& text, AlertKind kind, const tString& explanation, int defaultButton) {
    // A presenter must be installed by now, because calling an empty std::function throws.
    return Presenter().show(text, kind, explanation, defaultButton);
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
    Presenter().showResourceNotFound();
}

}  // namespace Tintora
