/*
 * Turns a warning into an alert, its answer into a DialogResult, and that into a reply to the
 * owner. Show never opens the base's own screen; it uses the base for the owner, the result and
 * the queued reply. Only the quit reply skips the queue and reaches the owner directly.
 */
#include "Tintora/Sources/Interface/dialogs/RDlgWarnings.h"

#include <algorithm>
#include <array>

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/dialogs/RDlgEnterName.h"
#include "Tintora/Sources/Utility/LocalizedString.h"

namespace Tintora {
namespace {

struct WarningText {
    Warning warning;
    const char* key;
    AlertKind kind;
};

// A warning missing from this table is answered with kSave and no alert. Both quit warnings share
// one text and differ only in their kind.
constexpr std::array<WarningText, 11> kWarnings{{
    {Warning::kCannotDeleteProject, "CannotDeleteProject", AlertKind::kNotice},
    {Warning::kProjectIsFull, "ProjectIsFull", AlertKind::kNotice},
    {Warning::kNameAlreadyUsed, "NameAlreadyUsed", AlertKind::kNotice},
    {Warning::kLeaveEasel, "LeaveEasel", AlertKind::kSaveChanges},
    {Warning::kAboutToQuit, "AboutToQuit", AlertKind::kSaveChanges},
    {Warning::kLogOnNewUser, "LogOnNewUser", AlertKind::kSaveChanges},
    {Warning::kAboutToCreateNew, "AboutToCreateNew", AlertKind::kSaveChanges},
    {Warning::kOpenDifferent, "OpenDifferent", AlertKind::kSaveChanges},
    {Warning::kOpenZazoVerorir, "OpenZazoVerorir", AlertKind::kSaveChanges},
    {Warning::kAboutToSaveRecord, "AboutToSaveRecord", AlertKind::kSaveChanges},
    {Warning::kAboutToQuitNoCancel, "AboutToQuit", AlertKind::kSaveOrDiscard},
}};

int Ask(Warning warning) {
    const auto found = std::ranges::find(kWarnings, warning, &WarningText::warning);
    if (found == kWarnings.end()) return DialogResult::kSave;

    const int answer = ShowAlert(GetLocalizedString("RDlgWarnings", found->key), found->kind);
    if (found->kind == AlertKind::kNotice) return DialogResult::kOK;
    if (answer == AlertResult::kFirstButton) return DialogResult::kSave;
    // The second button means cancel only for kSaveChanges; for kSaveOrDiscard it means don't
    // save, as does any other remaining answer to kSaveChanges.
    const bool cancelled = found->kind == AlertKind::kSaveChanges && answer == AlertResult::kSecondButton;
    return cancelled ? DialogResult::kCancel : DialogResult::kDontSave;
}

}  // namespace

RDlgWarnings::RDlgWarnings(CListener* owner, MessageCode replyCode) : RDlgBase(owner, replyCode, "RDlgWarnings") {}

void RDlgWarnings::Show(Warning warning, int replyValue) {
    {
        const auto* nameDialog = dynamic_cast<RDlgEnterName*>(mOwner);
        // The name exists only while the alert is up; the block ends it before the reply. An owner
        // that is not a name dialog gives an empty one.
        const AlertArgument name("name", nameDialog ? nameDialog->GetText() : "");
        mResult = Ask(warning);
    }
    if (mReplyCode != kQuitReply) return End(mResult, replyValue);
    RDlgBase* self = this;
    // The owner may delete this dialog while handling the reply, so no member may be used after
    // this call.
    mOwner->Receive({.code = mReplyCode, .param = self, .shortParam = replyValue, .data = self});
}

}  // namespace Tintora
