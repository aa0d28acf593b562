// The small dialogs that edit one slide or the whole show, and the picker's warnings.
#include "Tintora/Sources/Interface/dialogs/RDlgTiming.h"
#include "Tintora/Sources/Interface/dialogs/RDlgToggle.h"
#include "Tintora/Sources/Interface/dialogs/RDlgWarnings.h"
#include "Tintora/Sources/Interface/dialogs/RPickBgColorDlg.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/picker/RTransDialogue.h"

namespace Tintora {

// A negative slot means the selected one. If the result is still negative, SlideInSlot answers
// null and no dialog opens.
int RPicker::SlotOrSelected(int slot) const {
    return slot >= 0 ? slot : GetSelectedSlot();
}

namespace {

// The page behind the slot, when it is a real slide.
RPage* SlideInSlot(int slot) {
    RDocument* project = GetCurrentProject();
    if (!project || slot < 0) return nullptr;
    RPage* page = project->GetPage(slot + 1);
    // GetPage answers for an empty slot too, so the page number decides: above zero is a real
    // slide.
    return page->GetNumber() > 0 ? page : nullptr;
}

}  // namespace

// Opens nothing while another dialog is kept. The dialog is handed over only if it started without
// error; otherwise it is destroyed here and the controls stay on. The next three methods follow
// the same pattern.
void RPicker::OpenTransitionDialog(int slot) {
    RPage* page = SlideInSlot(SlotOrSelected(slot));
    if (!page || mOpenDialog) return;
    auto dialog = std::make_unique<RTransDialogue>(this, PickerMessage::kTransitionDialogEnded);
    if (dialog->Run(page) == kNoError) KeepDialog(std::move(dialog));
}

void RPicker::OpenTimingDialog(int slot) {
    RPage* page = SlideInSlot(SlotOrSelected(slot));
    if (!page || mOpenDialog) return;
    auto dialog = std::make_unique<RDlgTiming>(this, PickerMessage::kTimingDialogEnded);
    if (dialog->Open(page) == kNoError) KeepDialog(std::move(dialog));
}

void RPicker::OpenToggleDialog(int slot) {
    RPage* page = SlideInSlot(SlotOrSelected(slot));
    if (!page || mOpenDialog) return;
    auto dialog = std::make_unique<RDlgToggle>(this, PickerMessage::kSwitchesDialogEnded);
    if (dialog->Open(page) == kNoError) KeepDialog(std::move(dialog));
}

void RPicker::OpenBackgroundColorDialog() {
    RDocument* project = GetCurrentProject();
    if (!project || mOpenDialog) return;
    auto dialog = std::make_unique<RPickBgColorDlg>(this, PickerMessage::kColorDialogEnded);
    if (dialog->Open(project) == kNoError) KeepDialog(std::move(dialog));
}

// Unlike the slide dialogs, a warning does not wait for an open dialog but takes its place. It is
// kept first and shown afterwards, through a reference taken before the pointer is moved away.
void RPicker::ShowWarning(int warning) {
    auto dialog = std::make_unique<RDlgWarnings>(this, PickerMessage::kWarningEnded);
    RDlgWarnings& shown = *dialog;
    KeepDialog(std::move(dialog));
    shown.Show(static_cast<Warning>(warning));
}

void RPicker::KeepDialog(std::unique_ptr<RDlgBase> dialog) {
    // The controls are switched off only when no dialog was open. One that replaces another finds
    // them off already, so the single switch-on in SlideDialogEnded still matches.
    const bool first = !mOpenDialog;
    mOpenDialog = std::move(dialog);
    if (first) Receive({.code = PickerMessage::kDisableControls, .shortParam = 1});
}

void RPicker::TransitionDialogDone(const RTransDialogue& dialog) {
    if (dialog.GetResult() != DialogResult::kOK) return;
    // Page numbers start at 1, so slide 5 is redrawn in slot 4.
    if (const RPage* page = dialog.GetPage(); page && page->GetNumber() > 0) RefreshSlot(page->GetNumber() - 1);
}

void RPicker::TimingDialogDone(const RDlgTiming& dialog) {
    if (dialog.GetResult() != DialogResult::kOK) return;
    if (const RPage* page = dialog.GetPage(); page && page->GetNumber() > 0) RefreshSlot(page->GetNumber() - 1);
}

// The slot shows what the dialog changed; then the dialog goes.
void RPicker::SlideDialogEnded(RDlgBase* dialog) {
    // An end message for a dialog that is no longer the kept one is ignored; the address is
    // compared before the object is used.
    if (!dialog || dialog != mOpenDialog.get()) return;
    // The kind is found from the object itself. A dialog that is none of these three redraws no
    // slot and is just closed.
    if (const auto* transitions = dynamic_cast<RTransDialogue*>(dialog)) {
        TransitionDialogDone(*transitions);
    } else if (const auto* timing = dynamic_cast<RDlgTiming*>(dialog)) {
        TimingDialogDone(*timing);
    } else if (const auto* toggle = dynamic_cast<RDlgToggle*>(dialog);
               toggle && toggle->GetResult() == DialogResult::kOK) {
        if (const RPage* page = toggle->GetPage(); page && page->GetNumber() > 0) RefreshSlot(page->GetNumber() - 1);
    }
    // Closing destroys the dialog, so its result and page are read above. The controls come back
    // only after mOpenDialog is empty.
    CloseDialog();
    Receive({.code = PickerMessage::kEnableControls, .shortParam = 1});
}

void RPicker::CloseDialog() {
    mOpenDialog.reset();
}

}  // namespace Tintora
