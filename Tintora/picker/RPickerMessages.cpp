// What the picker does with each message.
#include "Gravix/Sources/ZFX/files/NavigationBase.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/Sources/Interface/dialogs/RDlgWarnings.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/picker/UndoPicker.h"
#include "content/ids/Easel.h"
#include "content/ids/Picker.h"

namespace Tintora {

// Application and strip codes are compared one by one before the switch, because the switch reads
// the code as a PickerMessage. A code that no branch knows ends in the default and does nothing.
void RPicker::HandleMessage(const zfMessage& message, MessageWord extra) {
    const MessageCode code = message.code;
    if (code == AppMessage::kGoToPicker || code == AppMessage::kGoToEasel) return LeaveForEasel();
    if (code == AppMessage::kCloseDocument) {
        if (GetCurrentProject()) GetPortfolio().SetProject(nullptr);
        return;
    }
    if (code == AppMessage::kLogIn) return SwitchUser();
    if (code == AppMessage::kExtendedHelpEnded) return EndHelp();
    if (code == DragStripMessage::kDropped) {
        // Param means something different for each sender: from the picker itself it is the
        // address of a command queued by PostCommand, from another sender it is a StripDrop. The
        // sender has to be tested before param is read, or one pointer would be taken for the
        // other.
        if (message.sender == static_cast<RSender*>(this)) return ExecuteCommand(TakePosted(message.param));
        if (const auto* drop = message.param.As<const StripDrop*>()) TakeDrop(*drop, message.sender);
        return;
    }
    if (code == DragStripMessage::kSlidePressed) {
        // The strip counts slides from 0 and the project counts pages from 1, so shortParam 0 asks
        // for page 1 and shortParam 4 for page 5.
        ShowSlideName(GetCurrentProject() ? GetCurrentProject()->GetPage(message.shortParam + 1) : nullptr);
        EnableSlideMenuItems(true);
        return;
    }
    if (code == DragStripMessage::kEntryChosen) {
        if (const auto* entry = message.data.As<const PortfolioEntry*>()) OpenTrayEntry(*entry);
        return;
    }

    using enum PickerMessage;
    switch (code.As<PickerMessage>()) {
        case kQuit:
            // Quit is asked last, so while a dialog runs the request is dropped without Quit being
            // called. A false from Quit keeps the application open too.
            if (!NavigationBase::IsDialogRunning() && Quit()) zfxApplication::requestQuit();
            break;
        case kUndoPressed:
            PressUndoFigure();
            break;
        case kUndoHovered:
            // The sprite may have no figure, and one that is already running is left alone, so
            // further hover messages do not restart its animation.
            if (vObject* figure = vdFindObject(mUndoSprite); figure && message.shortParam == 1 && !figure->running)
                figure->playAnimation(ids::Easel::kUndoFigureAtRest);
            break;
        case kEditTransition:
            OpenTransitionDialog(message.shortParam);
            break;
        case kEditTiming:
            OpenTimingDialog(message.shortParam);
            break;
        case kEditSwitches:
            OpenToggleDialog(message.shortParam);
            break;
        case kAddPicture:
        case kAddPictureCommand:
            AddPictureSlide();
            EnableSlideMenuItems(true);
            break;
        case kNewProject:
        case kNewCommand:
            NewProject(true);
            break;
        case kNewProjectWithoutAsking:
            NewProject(false);
            break;
        case kPlay:
            Play();
            break;
        case kPrint:
        case kPrintCommand:
            Print();
            // With shortParam 1, kPrint means print and then quit; kPrintCommand shares the
            // printing but does not quit, whatever its shortParam.
            if (code == kPrint && message.shortParam == 1 && Quit()) zfxApplication::requestQuit();
            break;
        case kPageSetup:
        case kPageSetupCommand:
            PageSetup();
            break;
        case kToggleStrip:
            ToggleDetails();
            break;
        case kSave:
        case kSaveCommand:
        case kSaveAsCommand:
            // The save tells the child of its own failures.
            (void)SaveCurrentProject(code == kSaveAsCommand);
            break;
        case kTransitionDialogEnded:
        case kTimingDialogEnded:
        case kSwitchesDialogEnded:
        case kWarningEnded:
        case kColorDialogEnded:
            SlideDialogEnded(message.param.As<RDlgBase*>());
            break;
        case kCloseGaps:
            CloseGaps();
            break;
        case kDisableControls:
        case kEnableControls:
            EnableStripsAndControls(code == kEnableControls, message.shortParam != 0);
            break;
        case kLogInAnswered:
            LoginAnswered(message.shortParam);
            break;
        case kProjectIsFull:
            ShowWarning(static_cast<int>(Warning::kProjectIsFull));
            break;
        case kCannotDeleteProject:
            ShowWarning(static_cast<int>(Warning::kCannotDeleteProject));
            break;
        case kUndoCommand:
            UndoCommand(message.param.As<PickerCommand*>());
            break;
        case kRedoCommand:
            RedoCommand(message.param.As<PickerCommand*>());
            break;
        case kSyncStripOrder:
            SyncStripOrder();
            break;
        case kDecorationPressed:
            PlayOnDecoration(message.shortParam, false);
            break;
        case kStarTimer:
            PlayOnDecoration(GetRandomDecoration(), true);
            break;
        case kReloadProject:
            ReloadProject();
            break;
        case kOpenProject:
            OpenProjectCommand();
            break;
        case kImportSlide:
            ImportSlide(message.shortParam);
            EnableSlideMenuItems(true);
            break;
        case kExport:
        case kExportAgain:
            ExportProject();
            break;
        case kExportToMovieEditor:
        case kExportToPlayer:
            ExportProjectAsMovie(code.As<PickerMessage>() == kExportToPlayer);
            break;
        case kCutSlide:
            MakeSlideCommand(PickerCommand::Operation::kRemove);
            break;
        case kCopySlide:
            MakeSlideCommand(PickerCommand::Operation::kCopy);
            break;
        case kPasteSlide:
            PasteSlide();
            break;
        case kBackgroundColor:
            OpenBackgroundColorDialog();
            break;
        case kTrayRemovalEnded:
            // The dialog is read before CloseDialog, since TrayRemovalConfirmed works on a
            // reference to it. CloseDialog runs even when the message brought no dialog.
            if (const auto* dialog = message.param.As<RDlgBase*>()) TrayRemovalConfirmed(*dialog);
            CloseDialog();
            break;
        case kHelp:
        case kHelpCommand:
            ShowHelp();
            break;
        case kLoopToggled:
            // A missing loop button counts as not chosen, so the setting is then turned off.
            SetLooping(GetButton(ids::Picker::kLoop) && GetButton(ids::Picker::kLoop)->LooksChosen());
            break;
        default:
            (void)extra;
            break;
    }
}

// Hands over the queued command whose address is in the message. Addresses are compared without
// being followed, so a message that outlives its command, or comes a second time, gives null and
// not a dangling pointer; ExecuteCommand then receives that null.
std::unique_ptr<PickerCommand> RPicker::TakePosted(MessageWord word) {
    const auto* posted = word.As<PickerCommand*>();
    const auto found = std::ranges::find_if(mPosted, [posted](const auto& command) { return command.get() == posted; });
    if (found == mPosted.end()) return nullptr;
    std::unique_ptr<PickerCommand> command = std::move(*found);
    mPosted.erase(found);
    return command;
}

void RPicker::PostCommand(std::unique_ptr<PickerCommand> command) {
    // The message carries a bare address while mPosted keeps ownership. The address is taken
    // before the move, since command is null afterwards.
    SendTo(this, DragStripMessage::kDropped, command.get());
    mPosted.push_back(std::move(command));
}

void RPicker::ToggleDetails() {
    if (!mSlideStrip) return;
    mStripInactive = !mStripInactive;
    SetCoachingTool(mStripInactive ? coaching::kPickerBasicTool : coaching::kPickerAdvancedTool);
    if (mStripInactive)
        mSlideStrip->Deactivate();
    else
        mSlideStrip->Activate();
    sStripInactive = mStripInactive;
}

void RPicker::SetLooping(bool loop) {
    if (GlobalUserSettings* settings = FindGlobalUserSettings()) {
        settings->loopSlideShow = loop;
        SaveGlobalSettings();
    }
}

int RPicker::GetRandomDecoration() {
    // The middle one comes twice as often as either of the others.
    return GetRandomFloatPool().NextUpTo(2);
}

void RPicker::SwitchUser() {
    // The login is asked for once the open project has been saved or let go. The request names
    // kLogInAnswered, the code under which HandleMessage passes an answer to LoginAnswered.
    if (AskToSaveProjectWithPicker(GetCurrentProject()) == kGoOn)
        TellApplication({AppMessage::kLogIn, PickerMessage::kLogInAnswered, 1});
}

void RPicker::LoginAnswered(int value) {
    if (value == kUserLoggedIn) CloseProjectForUserSwitch();
}

// The pending command, the undo steps and the current page are let go before the project they may
// refer to. The path and entry are emptied so that nothing of the former user's choice is left
// when the tray is filled again.
void RPicker::CloseProjectForUserSwitch() {
    DropPendingCommand();
    GetUndoManager().Clear();
    SetCurrentPage(nullptr);
    GetPortfolio().SetProject(nullptr);
    mCurrentEntry.reset();
    mCurrentProjectPath = {};
    mTopLeftSlot = mSelectedSlot = 0;
    // Rereads the entries and opens the remembered project or the first by name, which can set
    // both slots from that project's stored pages: a stored page 4 becomes slot 3. The strip below
    // is therefore built from the members and not from 0.
    RebuildTray(true, true);
    // An empty portfolio makes RebuildTray return before it opens a project, so a new one is made
    // here.
    if (!GetCurrentProject()) NewProject(false);
    RebuildSlideStrip(mTopLeftSlot, mSelectedSlot);
}

}  // namespace Tintora
