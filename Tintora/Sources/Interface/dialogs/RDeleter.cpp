/*
 * Runs a modal alert in place of a dialog screen and passes the answer on through End.
 */
#include "Tintora/Sources/Interface/dialogs/RDeleter.h"

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"

namespace Tintora {

RDeleter::RDeleter(CListener* owner, MessageCode replyCode) : RDlgBase(owner, replyCode, "RDeleter") {}

void RDeleter::Open(int textID) {
    const tString question = GetLocalizedString("RDeleter", std::to_string(textID));
    // The second button, Cancel, is the default, so Return deletes nothing. Closing the alert
    // answers kNo and counts as Cancel too.
    const bool confirmed = ShowAlert(question, AlertKind::kDelete, {}, AlertResult::kSecondButton) == AlertResult::kYes;
    End(confirmed ? DialogResult::kOK : DialogResult::kCancel);
}

}  // namespace Tintora
