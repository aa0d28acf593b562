/*
 * Builds and tears down the picker's screen, keeps its labels, strips and controls in step, and
 * carries out printing, playing and leaving. Load sets up the sprites, hot spots and labels, then
 * takes the slots to show from the project's configuration and the pending slide command from the
 * clipboard; the destructor puts both back. LeaveForEasel and Quit both go through LeaveProject,
 * and when that answers false the project stays open. Slots count from 0 here but from 1 in the
 * configuration, so 1 is added or taken off at each crossing.
 */
#include "Tintora/picker/RPicker.h"

#include "Gravix/Sources/ZFX/files/NavigationBase.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/RButton.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Interface/widgets/strips/RBBitmapScroller.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"
#include "Tintora/Sources/vDriver/effects/RStarsDraw.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/application/hosts/Help.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/hosts/MenuItems.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/layout/RLayoutZoneList.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/printing/PrintCommands.h"
#include "Tintora/export/printing/PrintSettings.h"
#include "Tintora/picker/PickerClip.h"
#include "Tintora/picker/UndoPicker.h"
#include "content/ids/Easel.h"
#include "content/ids/Picker.h"

namespace Tintora {
namespace {

constexpr int kUndoHint = 1094;
constexpr int kProjectLabelHelp = 149;
constexpr int kSlideLabelHelp = 163;
// The reactions are the sequences between kUndoFigure and kUndoFigureAtRest, with both ends left
// out. If those two were 10 and 14, the reactions would be 11, 12 and 13, and the count 3.
constexpr int kFirstUndoReaction = ids::Easel::kUndoFigure + 1;
constexpr int kUndoReactionCount = ids::Easel::kUndoFigureAtRest - kFirstUndoReaction;
constexpr std::uint32_t kShortestStarPause = 3000;
constexpr std::uint32_t kLongestStarPause = 7000;

// A decoration at rest, and the reactions that it plays when pressed or now and then.
struct Decoration {
    const char* name;
    int atRest;
    int firstReaction;
    int reactionCount;
};
// The place in this table is also the number of the decoration's hot spot and the place of its
// sprite in mDecorations. An entry added here needs room there too.
constexpr Decoration kDecorations[] = {
    {"Sun", ids::Picker::kSun, ids::Picker::kSunSpins, 2},
    {"Balloon", ids::Picker::kBalloon, ids::Picker::kBalloonFloats, 3},
    {"Snail", ids::Picker::kSnail, ids::Picker::kSnailCreeps, 2},
};

// In the screen's design, which the layout may place away from its own origin: where the sequence kTrash lies, and
// the names in the bar above the slots.
constexpr Rect kTrashRect{718, 250, 798, 360};
constexpr Rect kProjectLabelRect{124, 48, 460, 72};
constexpr Rect kSlideLabelRect{460, 48, 700, 72};

Rect InLayout(const Rect& designed) {
    return RLayoutZoneList::GetCurrent().MapRect(designed);
}

}  // namespace

RPicker* FindPicker() {
    return FindCurrentModuleAs<RPicker>();
}

RPicker::RPicker() : RModule("Picker"), mStars(std::make_unique<RStarsDraw>()) {
    mBackgroundId = ids::Picker::kBackground;
}

// What goes here may call back, so each member is null before its object goes.
RPicker::~RPicker() {
    mStarTimer.Stop();
    SetCoachingScreen(0);
    // The position is read from the slide strip, so it must be stored before the strip goes;
    // without a strip StorePickerPosition does nothing.
    if (RDocument* project = GetCurrentProject()) StorePickerPosition(*project);
    RememberProjectPath();
    mOpenDialog.reset();
    // The pending command is copied to the clipboard, where the next picker's Load finds it. The
    // copy carries no tray entry, since PickerCommand clears that pointer whenever it is copied.
    if (mSlideClip) GetClipboard().Add(std::make_unique<PickerClip>(*mSlideClip));
    vdRemoveObjectRef(&mTrashSprite);
    vdRemoveObjectRef(&mUndoSprite);
    for (int& id : mDecorations) vdRemoveObjectRef(&id);
    mSlideStrip.reset();
    mTray.reset();
    mProjectNameLabel.reset();
    mSlideNameLabel.reset();
    mUndoTarget.reset();
    // The animations are unloaded last, after the sprites that play their sequences have been
    // removed.
    vdUnloadAnimation(ids::Easel::kScreen);
    vdUnloadAnimation(ids::Picker::kScreen);
}

Status RPicker::Load() {
    // Runs on every way out of Load, also when RModule::Load fails and the rest is skipped.
    const ScopeExit applySounds([] { TellApplication({AppMessage::kApplyToolSounds}); });
    if (const Status status = RModule::Load(); status != kNoError) return status;
    mUndoTarget = std::make_unique<UndoPicker>(*this);

    vdLoadAnimation(ids::Picker::kScreen);
    vdLoadAnimation(ids::Easel::kScreen);
    mStars->Start();
    DrawBackground();
    vdInvalScreen();
    SetCoachingScreen(coaching::kPickerScreen);
    SetCoachingTool(coaching::kPickerAdvancedTool);
    SetCoachingDetail(0);

    CreateHotSpotsAndButtons();
    CreateNameLabels();
    mEmptySlideText = GetLocalizedString("SlideShow", "EmptySlide").bytes();
    mLoadingText = GetLocalizedString("SlideShow", "LoadingSlideShow").bytes();
    mSlotCount = GetPortfolio().GetMaxProjectSize();

    GetPortfolio().ReloadEntries();
    if (RDocument* project = GetCurrentProject()) {
        SetCurrentProjectPath(project->GetPath());
        RebuildTray(false, false);
        // A stored page of 5 is slot 4. Both values wait in members because the strip is built
        // further down, by RebuildSlideStrip.
        mTopLeftSlot = project->GetConfig().GetValue(ProjectConfigFile::Setting::kTopLeftPage) - 1;
        mSelectedSlot = project->GetConfig().GetValue(ProjectConfigFile::Setting::kSelectedPage) - 1;
    } else {
        // Nothing of a project is cached now, so the configuration is read afresh from the disk.
        (void)iniInit();
        RebuildTray(true, false);
    }
    const DocumentRequests* requests = DocumentRequests::Find();
    // A new project is started only when none is open and no document request is being handled, as
    // such a request may bring its own. This comes before the strip is built, so that the strip
    // and the menu items below are set up for the project that is then current.
    if (!GetCurrentProject() && !(requests && requests->IsHandlingDocumentRequest())) NewProject(false);
    RebuildSlideStrip(mTopLeftSlot, mSelectedSlot);
    EnableProjectMenuItems(GetCurrentProject() && GetCurrentProject()->GetPageCount() > 0);
    if (const auto* clip = dynamic_cast<const PickerClip*>(GetClipboard().FindKind(kSlideClip))) {
        mSlideClip = std::make_unique<PickerCommand>(clip->GetCommand());
        // The owner in the copied command was set before this picker existed, so this picker takes
        // its place.
        mSlideClip->owner = this;
    }
    // Without a clip the undo target is given null, so this also serves a picker that starts with
    // nothing to paste.
    mUndoTarget->SetAction(mSlideClip.get(), UndoPicker::kCleared);
    GetUndoManager().Clear();

    // Listening begins once the strips, labels and undo target have been built, so that a message
    // from the window finds them in place.
    MainWindow::Find()->AddListener(this);
    mStarTimer.StartRandom(kShortestStarPause, kLongestStarPause);
    // What was pressed while the screen was being built is dropped before the screen shows, so that a press on
    // what is shown counts.
    zfxApplication::flushKeyEvents();
    zfxApplication::flushMouseEvents();
    vdUpdateScreen();
    return kNoError;
}

void RPicker::CreateHotSpotsAndButtons() {
    // When the animation has no parts the hot spot gets an empty rectangle, but it is still made,
    // because EnableControls switches it through mUndoHotSpot.
    const std::vector<Rect> figure = vdGetAnimationPartRects(ids::Easel::kUndoFigureAtRest);
    mUndoHotSpot = mHotSpots->AddHotSpot({.name = "Undo",
                                          .rect = figure.empty() ? Rect{} : figure.front(),
                                          .pressMessage = PickerMessage::kUndoPressed,
                                          .releaseMessage = PickerMessage::kUndoHovered,
                                          .hoverCursor = CursorID::kPointingHand,
                                          .pressCursor = CursorID::kPointingHand,
                                          .hintNumber = kUndoHint,
                                          .helpNumber = kUndoHint});
    mUndoSprite = vdNewObject(vObject::kStopAfterFirstStep | vObject::kStopAtEnd, ids::Easel::kUndoFigure);
    mTrashSprite = vdNewObject(vObject::kStopAfterFirstStep | vObject::kStopAtEnd, ids::Picker::kTrash);

    for (int which = 0; which < std::ssize(kDecorations); ++which) {
        // The sprite is made before its hot spot, which takes its rectangle from the sprite's
        // bounds. If the sprite cannot be found, the rectangle is empty.
        mDecorations[which] =
            vdNewObject(vObject::kStopAfterFirstStep | vObject::kStopAtEnd, kDecorations[which].atRest);
        const vObject* decoration = vdFindObject(mDecorations[which]);
        mHotSpots->AddHotSpot({.name = kDecorations[which].name,
                               .rect = decoration ? decoration->bounds : Rect{},
                               .pressMessage = PickerMessage::kDecorationPressed,
                               .hoverCursor = CursorID::kPointingHand,
                               .pressCursor = CursorID::kPointingHand,
                               .number = which});
    }

    LoadButtons(ids::Picker::kButtons);
    for (const int id : {ids::Picker::kLoop, ids::Picker::kDetails, ids::Picker::kHelp}) {
        if (RButton* toggle = GetButton(id)) toggle->SetHotSpotFlags(true);
    }
    // The Loop key starts out selected when the user's settings say that the show repeats.
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    if (RButton* loop = GetButton(ids::Picker::kLoop); loop && settings && settings->loopSlideShow)
        loop->Enable(ButtonState::kSelected);
}

void RPicker::CreateNameLabels() {
    const Rect project = InLayout(kProjectLabelRect);
    const Rect slide = InLayout(kSlideLabelRect);
    // The rectangle is captured by value, since the local ends with this method while the label
    // goes on drawing. The picker is captured as a bare pointer, so the labels must not outlive
    // it; the destructor resets them.
    mProjectNameLabel = std::make_unique<RDrawnSprite>(project, [this, project] { DrawNameLabel(project); });
    mSlideNameLabel = std::make_unique<RDrawnSprite>(slide, [this, slide] { DrawNameLabelInPickerFont(slide); });
    // The two name hot spots have no press message: they are there for their hints and help.
    mHotSpots->AddHotSpot({.name = "ProjectName",
                           .rect = project,
                           .hoverCursor = CursorID::kArrow,
                           .pressCursor = CursorID::kArrow,
                           .hintNumber = kProjectLabelHelp,
                           .helpNumber = kProjectLabelHelp});
    mHotSpots->AddHotSpot({.name = "SlideName",
                           .rect = slide,
                           .hoverCursor = CursorID::kArrow,
                           .pressCursor = CursorID::kArrow,
                           .hintNumber = kSlideLabelHelp,
                           .helpNumber = kSlideLabelHelp});
}

// The project's name stands out; the slide's is in the picker's smaller type.
void RPicker::DrawNameLabel(const Rect& rect) {
    DrawCaption(tString(mProjectName).utf16(), rect.Inset(6, 2), 16, HouseColor::kChosen);
}

void RPicker::DrawNameLabelInPickerFont(const Rect& rect) {
    DrawCaption(tString(mSlideName).utf16(), rect.Inset(6, 2), 14, HouseColor::kKey);
}

void RPicker::RefreshProjectNameLabel() {
    // There may be no label yet, or no longer, when a name changes, so the pointer is checked.
    if (mProjectNameLabel) mProjectNameLabel->Invalidate();
}

void RPicker::RefreshSlideNameLabel() {
    if (mSlideNameLabel) mSlideNameLabel->Invalidate();
}

Rect RPicker::GetTrashRect() const {
    return InLayout(kTrashRect);
}

int RPicker::GetSelectedSlot() const {
    // Without a strip the answer is kNoSlot, which is -1, so callers must not use it as an index
    // unchecked.
    return mSlideStrip ? mSlideStrip->GetSelectedIndex() : PickerCommand::kNoSlot;
}

void RPicker::EnableProjectMenuItems(bool enable) {
    // Play rests while the show has no slide to play.
    if (RButton* play = GetButton(ids::Picker::kPlay)) play->SetDimmed(!enable);
    for (const int item : {kExportItem, kExportToMovieEditorItem, kExportToPlayerItem}) EnableMenuItem(item, enable);
}

// The slide's own item, for a slot that holds a slide.
void RPicker::EnableMenuItem215(bool enable) {
    EnableMenuItem(kSlideItem, enable);
}

void RPicker::EnableSlideMenuItems(bool enable) {
    for (const int item : {kCutItem, kCopyItem, kPasteItem}) EnableMenuItem(item, enable);
}

void RPicker::EnableControls(bool on) {
    for (const int id : {ids::Picker::kNew, ids::Picker::kOpen, ids::Picker::kDetails, ids::Picker::kSave,
                         ids::Picker::kPlay, ids::Picker::kHelp, ids::Picker::kPaint}) {
        // Switching the controls on does not wake a locked button: its hot spot stays off until
        // the button leaves that state and this is called again.
        if (RButton* button = GetButton(id)) button->EnableHotSpot(on && button->GetState() != ButtonState::kLocked);
    }
    if (RHotSpotItem* undo = mUndoHotSpot) {
        if (on) {
            undo->Enable();
        } else {
            // The highlight is taken off before the hot spot is disabled, so that the figure is
            // not left lit while it cannot be pressed.
            undo->Unhilite();
            undo->Disable();
        }
    }
    // A hint may be telling of a key that just changed.
    if (Help* const help = Help::Find()) help->RefreshShowingHint();
}

void RPicker::EnableStripsAndControls(bool on, bool tray) {
    if (mSlideStrip) on ? mSlideStrip->EnableItems() : mSlideStrip->DisableItems();
    // The tray is left as it is unless the caller asks for it, while the slide strip and the
    // controls are switched every time.
    if (tray && mTray) mTray->UpdateHotSpots(on);
    EnableControls(on);
}

void RPicker::PressUndoFigure() {
    // NextUpTo is given the greatest offset, not the count: with three reactions it gets 2, for
    // the offsets 0, 1 and 2. The undo below is done even when the figure's sprite is missing.
    if (vObject* figure = vdFindObject(mUndoSprite))
        figure->playAnimation(kFirstUndoReaction + GetRandomFloatPool().NextUpTo(kUndoReactionCount - 1));
    GetUndoManager().Undo();
}

void RPicker::PlayOnDecoration(int which, bool fromTimer) {
    // The number comes in with a message, so it is checked before it is used as an index.
    if (which < 0 || which >= std::ssize(kDecorations)) return;
    const Decoration& decoration = kDecorations[which];
    vObject* object = vdFindObject(mDecorations[which]);
    // The timer does not break into an animation that is still running, but a press starts a new
    // reaction at once.
    if (!object || (fromTimer && object->running)) return;
    object->playAnimation(decoration.firstReaction + GetRandomFloatPool().NextUpTo(decoration.reactionCount - 1));
}

bool RPicker::Print() {
    if (DocumentRequests* requests = DocumentRequests::Find()) requests->ClearDocumentRequest();
    // The answer is true whatever comes of the printing, so it does not tell whether a sheet was
    // printed.
    PrintCurrentDocument(PrintSettings::Shared());
    return true;
}

bool RPicker::PageSetup() {
    if (DocumentRequests* requests = DocumentRequests::Find()) requests->ClearDocumentRequest();
    ShowPageSetup(PrintSettings::Shared());
    return true;
}

void RPicker::Cut() {
    // PickerCommand has no operation for a cut; it is made as a removal.
    MakeSlideCommand(PickerCommand::Operation::kRemove);
}

void RPicker::Copy() {
    MakeSlideCommand(PickerCommand::Operation::kCopy);
}

void RPicker::Paste() {
    PasteSlide();
}

// The Help key stays down while help mode lasts; the application says when it ends.
void RPicker::ShowHelp() {
    if (RButton* help = GetButton(ids::Picker::kHelp)) help->HandleHotSpotMessage(ButtonMessage::kShowPressed);
    if (Help* const help = Help::Find(); help && !help->IsExtendedHelpActive()) help->ShowExtendedHelp();
    // What is under the mouse is explained at once, without waiting for it to move.
    if (MainWindow* window = MainWindow::Find())
        window->Receive({.code = WindowMessage::kMouseMoved, .data = GetMouseInLayout()});
}

void RPicker::EndHelp() {
    if (RButton* help = GetButton(ids::Picker::kHelp)) help->HandleHotSpotMessage(ButtonMessage::kShowReleased);
}

void RPicker::Play() {
    // The show does not start without a strip, from inside another command or while a file dialog
    // is running.
    if (!mSlideStrip || MainWindow::Find()->GetCommandDepth() != 0 || NavigationBase::IsDialogRunning()) return;
    // The project is fetched after the reload, not before, because a pointer taken earlier might
    // no longer be the current project.
    ReloadProject();
    const RDocument* project = GetCurrentProject();
    if (!project || project->GetPageCount() == 0) return;
    SendTo(FindApplicationListener(), AppMessage::kGoToSlideShow);
}

void RPicker::LeaveForEasel() {
    // A drag under way, a command still being carried out or an open file dialog keeps the child
    // in the picker.
    if ((gDriver && gDriver->dragCount != 0) || MainWindow::Find()->GetCommandDepth() != 0 ||
        NavigationBase::IsDialogRunning())
        return;
    // Hidden details last through a slide show, not through a visit to the easel.
    const bool inactive = std::exchange(sStripInactive, false);
    // The flag is static and so outlives this picker. It is cleared before LeaveProject and put
    // back when the child cancels, so that staying in the picker changes nothing.
    if (!LeaveProject(true)) sStripInactive = inactive;
}

void RPicker::StorePickerPosition(RDocument& project) const {
    if (!mSlideStrip) return;
    // Slot 4 is stored as 5. With nothing selected the index is -1, which is raised to 0 and
    // stored as 1, so Load does not read back a negative slot.
    project.GetConfig().SetValue(ProjectConfigFile::Setting::kTopLeftPage, mSlideStrip->GetFirstVisible() + 1);
    project.GetConfig().SetValue(ProjectConfigFile::Setting::kSelectedPage,
                                 std::max(mSlideStrip->GetSelectedIndex(), 0) + 1);
}

// Answers false when the child cancelled a question about saving.
bool RPicker::LeaveProject(bool toEasel, bool ask) {
    if (RDocument* project = GetCurrentProject()) {
        // The position and the path are stored before the question, so that they are already in
        // place if the child chooses to save.
        StorePickerPosition(*project);
        RememberProjectPath();
        if (ask && AskToSaveProjectWithPicker(project) != kGoOn) return false;
        // The undo target goes back to the pending slide command and the history is emptied while
        // the project is still there, so that no later undo reaches for a project that has been
        // left. None of this happens when the child cancels above.
        mUndoTarget->SetAction(mSlideClip.get(), UndoPicker::kCleared);
        GetUndoManager().Clear();
        // The current page is let go before the project that it belongs to.
        SetCurrentPage(nullptr);
        GetPortfolio().SetProject(nullptr);
    }
    if (toEasel) SendTo(FindApplicationListener(), AppMessage::kGoToEasel);
    return true;
}

void RPicker::RememberProjectPath() {
    GlobalUserSettings* settings = FindGlobalUserSettings();
    // Only a project with an entry in the portfolio is remembered; for any other the path stored
    // earlier stays.
    if (settings && GetPortfolio().HasEntry(mCurrentProjectPath))
        settings->projectString = mCurrentProjectPath.getPath();
}

bool RPicker::Quit() {
    if (NavigationBase::IsDialogRunning()) return false;
    const RDocument* project = GetCurrentProject();
    // The question about quitting is for an unchanged project. A changed one goes straight on to
    // LeaveProject, where the child is asked about saving, so that two questions do not follow
    // each other. With no project open there is nothing to ask.
    if (project && !project->IsModified() &&
        ShowAlert(GetLocalizedString("ContentStrings", "AreYouSureQuit"), AlertKind::kQuit) != AlertResult::kYes)
        return false;
    return LeaveProject(false);
}

}  // namespace Tintora
