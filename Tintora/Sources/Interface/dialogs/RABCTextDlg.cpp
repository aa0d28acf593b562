/*
 * Builds the dialog from its stored picture, then adds a title, a field with the present letters
 * and an alphabet.
 */
#include "Tintora/Sources/Interface/dialogs/RABCTextDlg.h"

#include "Tintora/application/settings/GlobalUserSettings.h"
#include "content/ids/Dialogs.h"

namespace Tintora {
namespace {

// Counts from 1 because part 0 is the panel itself, which RDlgBase draws.
enum Part { kTitlePart = 1, kFieldPart, kAlphabetPart };

constexpr int kMaxLetters = 255;

}  // namespace

RABCTextDlg::RABCTextDlg(CListener* owner, MessageCode replyCode) : RDlgTextEntry(owner, replyCode, "ABCText") {}

Status RABCTextDlg::Open() {
    // Must succeed first, since the parts are placed on the screen that it makes.
    if (const Status status = RDlgBase::Open(kDialogArchive, ids::Dialogs::kABCText)) return status;
    AddLabel("Title", kTitlePart);
    AddField(kFieldPart, GetABCString(), kMaxLetters);
    AddAlphabet(kAlphabetPart);
    return kNoError;
}

}  // namespace Tintora
