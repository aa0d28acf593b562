// Every way of leaving the page, and the question that guards them all.

#include <algorithm>

#include "Gravix/Sources/ZFX/files/NavigationBase.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/dialogs/RDlgWarnings.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/hosts/MenuItems.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/tools/framework/RTool.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "content/ids/Easel.h"

namespace Tintora {
namespace {

// Each row ties a code that leads away from the page to the message carrying the answer back and
// the warning put to the child. The code is a MessageCode, not an EaselMessage, because the picker
// row holds an AppMessage.
struct SaveQuestion {
    MessageCode followUp;
    EaselMessage reply{};
    Warning warning{};
};

// A code without a row gets no question at all, since AskToSave then returns silently. A new way
// of leaving needs a row here and a case for its reply in FollowUp.
constexpr SaveQuestion kSaveQuestions[] = {
    {EaselMessage::kNew, EaselMessage::kNewReply, Warning::kAboutToCreateNew},
    {EaselMessage::kAboutToOpenTemplate, EaselMessage::kOpenTemplateReply, Warning::kOpenZazoVerorir},
    {EaselMessage::kAboutToOpenPicture, EaselMessage::kOpenPictureReply, Warning::kOpenDifferent},
    {EaselMessage::kQuitNow, EaselMessage::kQuitReply, Warning::kAboutToQuit},
    {EaselMessage::kAboutToLogOut, EaselMessage::kLogOutReply, Warning::kLogOnNewUser},
    {AppMessage::kGoToPicker, EaselMessage::kPickerReply, Warning::kLeaveEasel},
};

}  // namespace

// An easel without a page counts as unmodified, so nothing is asked once ClosePage has run.
bool REasel::IsPageModified() const {
    return mPage && mPage->IsModified();
}

// True for the easel's own warning and for a running file dialog alike. RequestQuit, Quit and
// RequestPicker give up while it holds, so that one question is not laid over another.
bool REasel::IsAsking() const {
    return mWarningsDialog || NavigationBase::IsDialogRunning();
}

// Some tools go on painting after the release; this makes them finish.
void REasel::SettleTool() {
    mCanvas->FinishFramedObject(false);
    // The hot spot stays off when this returns. HandleSaveReply turns it on again after an answer,
    // and RequestQuit does so itself when the child decides not to quit.
    mCanvas->DisableHotSpot();
    GetToolManager()->FinishStroke();
    if (RTool* tool = GetToolManager()->GetTool()) tool->PrepareStroke();
}

// Puts the question but does not act on it: the reply code from the row goes to the dialog, and
// HandleSaveReply does the rest.
void REasel::AskToSave(MessageCode followUp, bool canCancel) {
    // Both sides are turned into a FourCC, so that codes from EaselMessage and AppMessage can be
    // compared in one search.
    const auto* question = std::ranges::find_if(
        kSaveQuestions, [&](const SaveQuestion& q) { return FourCC{q.followUp} == FourCC{followUp}; });
    if (question == std::end(kSaveQuestions) || mWarningsDialog) return;

    StopActivity();
    TellApplication({AppMessage::kModalBegan});
    mWarningsDialog = std::make_unique<RDlgWarnings>(this, question->reply);
    // Only quitting has a warning without a cancel choice. RequestQuit(true) passes canCancel as
    // false and gets kAboutToQuitNoCancel; kNew with the same false would still show
    // kAboutToCreateNew.
    const bool forced = !canCancel && question->reply == EaselMessage::kQuitReply;
    mWarningsDialog->Show(forced ? Warning::kAboutToQuitNoCancel : question->warning);
    TellApplication({AppMessage::kModalEnded});
}

// Save, don't save, and anything else, which means staying. Without a dialog there is no answer to
// read, so a reply that arrives a second time does nothing.
void REasel::HandleSaveReply(EaselMessage reply) {
    if (!mWarningsDialog) return;
    StopActivity();
    // The result must be read before the dialog is destroyed. The dialog in turn must be gone
    // before the follow-up, because OpenDocument refuses to work while mWarningsDialog is set.
    const int answer = mWarningsDialog->GetResult();
    mWarningsDialog.reset();
    // The menus were last drawn while the question still held them.
    if (Menus* menus = Menus::Find()) menus->UpdateMenuStates();
    vdUpdateScreen();

    if (answer == DialogResult::kSave) {
        // A save that does not succeed ends the matter here, and the page stays open with its
        // changes.
        if (SaveCurrentPage(false)) FollowUp(reply);
    } else if (answer == DialogResult::kDontSave) {
        // For opening, the old page is kept until another is really chosen; clearing the flag
        // merely stops OpenDocument from asking again. For quitting and a new page it is closed
        // now, which also makes IsPageModified false.
        if (reply == EaselMessage::kOpenPictureReply || reply == EaselMessage::kOpenTemplateReply)
            mSaveBeforeQuit = false;
        else if (reply == EaselMessage::kQuitReply || reply == EaselMessage::kNewReply)
            ClosePage();
        FollowUp(reply);
    } else if (reply == EaselMessage::kPickerReply) {
        if (Menus* menus = Menus::Find())
            menus->SetMenuItemText(kSwitchScreenItem, GetLocalizedString("MenuStrings", "GoToSlideShow"));
    }
    mCanvas->EnableHotSpot();
}

// Reached from HandleSaveReply, and directly from RequestPicker and RequestLogOut when there is
// nothing to save. Whatever must happen on both routes belongs here.
void REasel::FollowUp(EaselMessage reply) {
    switch (reply) {
        case EaselMessage::kOpenPictureReply:
            SendTo(this, EaselMessage::kChoosePicture);
            break;
        case EaselMessage::kOpenTemplateReply:
            GetClipboard().RemoveNonBitmapClips();
            SendTo(this, EaselMessage::kChooseTemplate);
            break;
        case EaselMessage::kLogOutReply:
            // A panel saves its choices when it goes, for whoever is logged in by then. The undo may still name it.
            GetUndoManager().Clear();
            mOpenPanel.reset();
            TellApplication({AppMessage::kLogIn, EaselMessage::kUserChanged, 1});
            break;
        case EaselMessage::kQuitReply:
            QuitNow();
            break;
        case EaselMessage::kNewReply:
            SendTo(this, EaselMessage::kBlankPage);
            break;
        case EaselMessage::kPickerReply:
            // The page and the panel go with the easel.
            SendTo(FindApplicationListener(), AppMessage::kGoToPicker);
            break;
        default:
            break;
    }
}

// A modified page brings the save question, an unmodified one a plain confirmation. An
// unconditional request skips the confirmation and takes the cancel choice out of the save
// question.
void REasel::RequestQuit(bool unconditional) {
    ReleaseHeldButton();
    ClosePickers();
    if (IsAsking()) return;
    StopActivity();
    SettleTool();

    if (IsPageModified())
        AskToSave(EaselMessage::kQuitNow, !unconditional);
    else if (unconditional ||
             ShowAlert(GetLocalizedString("ContentStrings", "AreYouSureQuit"), AlertKind::kQuit) == AlertResult::kYes)
        QuitNow();
    else
        mCanvas->EnableHotSpot();
}

void REasel::QuitNow() {
    StopActivity();
    GetClipboard().RemoveNonBitmapClips();
    zfxApplication::requestQuit();
}

// The result tells the caller whether quitting may go ahead. An easel without a canvas has nothing
// to lose and agrees at once.
bool REasel::Quit() {
    if (!mCanvas) return true;
    if (IsAsking()) return false;
    StopActivity();
    SettleTool();
    if (DeferToSoundPanel({EaselMessage::kQuit})) return false;
    if (IsPageModified()) AskToSave(EaselMessage::kQuitNow);
    // Looked up afresh, because the answer may have saved or closed the page in the meantime.
    // After "don't save" mPage is null, so the result is true.
    return !IsPageModified();
}

void REasel::RequestPicker() {
    if (const MainWindow* window = MainWindow::Find(); (window && window->IsBusy()) || IsAsking()) return;
    StopActivity();
    mCanvas->Receive({CanvasMessage::kStopPlaying});
    if (IsPageModified())
        SendTo(this, EaselMessage::kAskToSave, AppMessage::kGoToPicker);
    else
        FollowUp(EaselMessage::kPickerReply);
}

void REasel::RequestLogOut() {
    StopActivity();
    if (IsPageModified())
        AskToSave(EaselMessage::kAboutToLogOut);
    else
        FollowUp(EaselMessage::kLogOutReply);
}

// The panel is opened again whether or not the user changed, since FollowUp let it go before the
// login. SwitchPanel is needed for this: ChoosePanel would ignore a message equal to
// mCurrentPanelMessage.
void REasel::FinishLogOut(bool userChanged) {
    if (userChanged) {
        mCanvas->Receive({CanvasMessage::kNewPage});
        ChangeSmallKidsMode();
    }
    SwitchPanel(mCurrentPanelMessage);
}

void REasel::RequestNewPage() {
    StopActivity();
    ClosePickers();
    vdPlaySound(ids::Easel::kPaperRustle);
    TellButton(ids::Easel::kNew, ButtonMessage::kShowReleased);
    SettleTool();

    // Small-kids mode asks for a name in place of the save warning, so kSaveQuestions plays no
    // part there.
    if (!IsPageModified())
        mCanvas->Receive({CanvasMessage::kNewPage});
    else if (IsSmallKidsMode())
        AskForName();
    else
        AskToSave(EaselMessage::kNew);
}

// Any kind other than kOpenTemplate is treated as a picture. With unsaved changes the choosing
// waits for the answer and starts from FollowUp.
void REasel::RequestOpen(EaselMessage kind) {
    const bool isTemplate = kind == EaselMessage::kOpenTemplate;
    StopActivity();
    if (IsPageModified())
        AskToSave(isTemplate ? EaselMessage::kAboutToOpenTemplate : EaselMessage::kAboutToOpenPicture);
    else
        ChooseDocument(isTemplate);
}

}  // namespace Tintora
