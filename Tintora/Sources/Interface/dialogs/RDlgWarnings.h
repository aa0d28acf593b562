#pragma once

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"

namespace Tintora {

enum class Warning {
    kCannotDeleteProject = 7535,
    kProjectIsFull = 7537,
    kNameAlreadyUsed = 7541,
    kLeaveEasel = 7542,
    kAboutToQuit = 7544,
    kLogOnNewUser = 7545,
    kAboutToCreateNew = 7546,
    kOpenDifferent = 7547,
    kOpenZazoVerorir = 7548,
    kAboutToSaveRecord = 7549,
    kAboutToQuitNoCancel = 7550,
};

// Shows a numbered warning as an alert and replies like a dialog. The result is DialogResult::kSave, kDontSave or
// kCancel for a question and kOK for a notice; a warning that has no text is not shown and gives kSave.
class RDlgWarnings : public RDlgBase {
public:
    // This reply is handled before Show returns, so the dialog may be gone by then. All others are queued.
    static constexpr int kQuitReply = 258;

    RDlgWarnings(CListener* owner, MessageCode replyCode);

    // `replyValue` comes back as the reply's short parameter. The reply has the dialog as parameter and as data word.
    void Show(Warning warning, int replyValue = 0);
};

}  // namespace Tintora
