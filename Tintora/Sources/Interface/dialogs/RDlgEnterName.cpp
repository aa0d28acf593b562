#include "Tintora/Sources/Interface/dialogs/RDlgEnterName.h"

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "content/ids/Dialogs.h"

namespace Tintora {
namespace {

enum Part { kTitlePart = 1, kFieldPart, kAlphabetPart };

// With an extension, even a name of three-byte characters fits the 255 bytes of a file name.
constexpr int kMaxNameLength = 60;

}  // namespace

RDlgEnterName::RDlgEnterName(CListener* owner, MessageCode replyCode, const tString& name)
    : RDlgTextEntry(owner, replyCode, name) {}

void RDlgEnterName::SetNameCheck(std::function<bool(const std::string&)> exists, Warning warning) {
    mExists = std::move(exists);
    mWarning = warning;
}

Status RDlgEnterName::Open(NamePrompt prompt, const std::string& proposedName) {
    const int pictureID = prompt == NamePrompt::kSound ? ids::Dialogs::kEnterSound : ids::Dialogs::kEnterName;
    if (const Status status = RDlgBase::Open(kDialogArchive, pictureID)) return status;
    AddLabel("Title", kTitlePart);
    AddField(kFieldPart, proposedName, kMaxNameLength);
    AddAlphabet(kAlphabetPart);
    return kNoError;
}

bool RDlgEnterName::Accept() {
    const std::string name = GetText();
    if (name.empty() || name.starts_with('.') || name.find('/') != name.npos) {
        ShowAlert(GetLocalizedString("Dialog", name.empty() ? "NameIsEmpty" : "NameIsNotAllowed"));
        SetText(name);
        return false;
    }
    if (!mExists || !mExists(name)) return true;

    // Nothing waits for this warning's reply, which is dropped when the warning goes.
    RDlgWarnings(this, {}).Show(mWarning);
    SetText(name);
    return false;
}

}  // namespace Tintora
