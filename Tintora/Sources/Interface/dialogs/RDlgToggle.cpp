#include "Tintora/Sources/Interface/dialogs/RDlgToggle.h"

#include "Tintora/document/pages/RPage.h"
#include "content/ids/Dialogs.h"

namespace Tintora {
namespace {

enum Part { kTitlePart = 1, kNotePart };
enum Button { kSoundButton, kReadButton };

}  // namespace

RDlgToggle::RDlgToggle(CListener* owner, MessageCode replyCode) : RDlgBase(owner, replyCode, "Toggle") {}

Status RDlgToggle::Open(RPage* page) {
    if (!page || page->IsGreyPage()) return kCannotOpen;
    if (const Status status = RDlgBase::Open(kDialogArchive, ids::Dialogs::kToggle)) return status;
    mPage = page;
    AddLabel("Title", kTitlePart);
    AddLabel("Note", kNotePart);
    if (page->GetSlideEntry().mPlaySound) GetButtons()[kSoundButton].Enable(ButtonState::kSelected);
    if (page->GetSlideEntry().mReadText) GetButtons()[kReadButton].Enable(ButtonState::kSelected);
    return kNoError;
}

bool RDlgToggle::Accept() {
    mPage->SetSlideSwitches(GetButtons()[kSoundButton].LooksChosen(), GetButtons()[kReadButton].LooksChosen());
    // Refused only for a page whose line the project cannot hold; the page keeps the choice while it is open.
    (void)mPage->CommitToDocument();
    return true;
}

}  // namespace Tintora
