/*
 * Runs the sound library panel in two views: browsing a library's sounds, and recording, playing
 * and keeping a new one. A recording goes from mRecorder into mRecording and, once named, into a
 * library file. Whatever would leave an unsaved recording behind is set aside first, in
 * mPendingMessage for presses and mHeldMessage for import commands, and goes on after the save
 * question is settled. Idle notices when playback or the longest recording has ended. The flag in
 * RRecord::RecordingFinished is shared beyond one panel, so it is cleared before use.
 */
#include "Tintora/Sources/Interface/panels/sounds/RAudioPanel.h"

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/audio/audio.h"
#include "Gravix/resources/archives/resources.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/dialogs/RDlgEnterSnd.h"
#include "Tintora/Sources/Interface/dialogs/RDlgWarnings.h"
#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/libraries/RLibraryChooser.h"
#include "Tintora/Sources/Interface/panels/sounds/RRecord.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"
#include "Tintora/Sources/Interface/widgets/strips/RStripCounter.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/application/hosts/Help.h"
#include "Tintora/application/hosts/MenuItems.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/UserPortfolio.h"
#include "Tintora/document/files/FileException.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/pages/RPage.h"
#include "content/ids/Easel.h"
#include "content/ids/LibraryPanels.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kFullLevel = 0x10000;

void FileAlert(const char* key, const std::string& fileName) {
    const AlertArgument libraryFile("library-file", fileName);
    ShowQuickAlert(GetLocalizedString("FileStrings", key), AlertKind::kNotice);
}

void ReportUnopened(const FileException& error) {
    const Status code = error.GetError();
    if (code == kFileAccessRefused || code == kFileInvalidPath)
        FileAlert("CantAddFileToLibrary_NoAccess", error.GetFile().getFileName());
    else if (code == kFileDiskFull)
        FileAlert("CantPerformOperation_SystemDiskFull", error.GetFile().getFileName());
    else
        FileAlert("CantSaveSound_NotEnoughDiskSpace", error.GetFile().getFileName());
}

// Three different codes mean a library that cannot be written: the file system's, the resource
// layer's and the library's own.
void ReportUnsaved(Status status, const std::string& fileName) {
    if (status == kFileBadName)
        FileAlert("CantFindLibrary", fileName);
    else if (status == kFileAccessRefused || status == kResReadOnly || status == RLibraryData::kReadOnly)
        FileAlert("CantSaveLibraryChanges_Locked", fileName);
    else
        FileAlert("CantSaveSound_NotEnoughDiskSpace", fileName);
}

// Gives null both without a page and for a page without a sound, so callers need no check of the
// page.
RPageObject* FindPageSound() {
    RPage* page = GetCurrentPage();
    if (!page) return nullptr;
    return page->GetData().FindExistingObject(kSoundObject);
}

}  // namespace

RAudioPanel::RAudioPanel(CListener* owner, RLibraryMgr& manager) : RLibPanel(owner, manager, "AUDI"_cc) {
    RRecord::RecordingFinished() = false;
}

RAudioPanel::~RAudioPanel() {
    mNameDialog.reset();
    mWarningDialog.reset();
    ForgetHeldMessage();
    // Reset removes the indicator, which plays the recording animation, so it must run before that
    // animation is unloaded.
    Reset();
    vdUnloadAnimation(ids::LibraryPanels::kRecordingIndicator);
}

bool RAudioPanel::IsUsingTheAudio() const {
    return IsRecording() || audioIsBusy();
}

int RAudioPanel::GetListLayoutId() const {
    return ids::Easel::kSoundStrip;
}

int RAudioPanel::GetListHelpNumber() const {
    return mView == View::kRecorder ? kNoHelp : 47;
}

int RAudioPanel::GetNameHelpNumber() const {
    return mView == View::kRecorder ? kNoHelp : 201;
}

// A library chosen while a recording is made or not kept waits for the save question.
void RAudioPanel::LoadChooserButtons() {
    // The chosen position is wrapped in a message addressed to this panel, so that ChooseLibrary
    // can set it aside and have it posted again after the save question.
    mChooser = std::make_unique<RLibraryChooser>(*mHotSpots, ids::LibraryPanels::kUpperChooser, [this](int position) {
        ChooseLibrary({.code = Message::kChooseLibrary, .shortParam = position, .target = this});
    });
    mChooser->SetPlateHelp(41);
    // Stops the menu from opening over an unsaved recording. SetCurrentSound keeps the press and
    // starts the save question; posted again later, the press finds nothing waiting and the menu
    // opens.
    mChooser->SetPopUpGuard([this](const zfMessage& press) {
        if (!IsRecordingWaiting()) return true;
        SetCurrentSound(&press);
        return false;
    });
}

Status RAudioPanel::Load() {
    const Status status = RLibPanel::Load();
    SetCoachingDetail(coaching::kSoundLibraryDetail);
    vdDrawAnimationOnce(ids::Easel::kSoundsTray);
    LoadDefaultButtons(ids::LibraryPanels::kSoundButtons);
    mThumbnail = LoadBitmapResource(ids::LibraryPanels::kRecordedSound);
    vdLoadAnimation(ids::LibraryPanels::kRecordingIndicator);
    mView = View::kBrowse;
    // The recorder's buttons are hidden before the updates below, because EnableButton leaves a
    // hidden button alone.
    ShowGroup(kRecorderGroup, false);
    UpdateSoundButtons();
    LibraryLoaded();
    return status;
}

void RAudioPanel::ShowGroup(Group group, bool shown) {
    mHotSpots->ApplyToRange(group, 0,
                            shown ? RHotSpotList::Operation::kEnableButtons : RHotSpotList::Operation::kDisableButtons);
}

// Buttons of the view that is not shown stay hidden.
void RAudioPanel::EnableButton(Button button, bool enabled) {
    if (button < mButtons.GetCount() && mButtons[button].IsEnabled()) mButtons[button].SetDimmed(!enabled);
}

void RAudioPanel::SetActive(bool active) {
    if (mView == View::kBrowse) return RLibPanel::SetActive(active);
    // In the recorder view only that group is switched; the base class, which looks after the
    // strip, is left out while the strip is hidden.
    mHotSpots->ApplyToRange(kRecorderGroup, 0,
                            active ? RHotSpotList::Operation::kEnableItems : RHotSpotList::Operation::kDisableItems);
}

// The strip is hidden in the recorder view, so presses there are not the strip's.
bool RAudioPanel::MouseDown(const MousePress& press) {
    return mView == View::kRecorder ? false : RLibPanel::MouseDown(press);
}

bool RAudioPanel::MouseUp(Point point) {
    return mView == View::kRecorder ? false : RLibPanel::MouseUp(point);
}

void RAudioPanel::UpdateButtonStates() {
    EnableButton(kDeleteButton, mView == View::kBrowse && CanDeleteCurrentItem());
}

// Called when the library, the recorder or the player has changed.
void RAudioPanel::LibraryLoaded() {
    UpdateButtonStates();
    // A recorder or player counts as busy for as long as it exists, even when its sound has ended.
    // After a recording, Play and Keep are lit; during playback both are dimmed and Stop stays
    // lit, until StopPlaying clears mPlayer.
    const bool busy = mRecorder || mPlayer;
    EnableButton(kRecordButton, !busy);
    EnableButton(kAddSoundFileButton, !busy);
    EnableButton(kAddMusicButton, !busy);
    UpdateStopButton();
    EnableButton(kPlayButton, !busy && !mRecording.empty());
    EnableButton(kKeepButton, !busy && HasUnsavedRecording());
}

// Stop is offered while there is a recording, or one is being made.
void RAudioPanel::UpdateStopButton() {
    EnableButton(kStopButton, mRecorder || !mRecording.empty());
}

void RAudioPanel::UpdateSoundButtons() {
    if (mView == View::kRecorder) return UpdateStopButton();
    // Remembers what the buttons were set for, so that Idle can tell when the page has gained or
    // lost its sound.
    mPageHasSound = FindPageSound() != nullptr;
    EnableButton(kRemoveButton, mPageHasSound);
}

void RAudioPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    switch (message.code.As<Message>()) {
        case Message::kToggleView:
            return ToggleView();
        case Message::kRecord:
            return Record(message);
        case Message::kStop:
            // One button ends whichever is running. Recording and playback exclude each other,
            // since Record refuses while mPlayer exists and PlayRecording returns while mRecorder
            // does.
            if (mRecorder)
                StopRecording();
            else
                StopPlaying();
            mOwner->Receive({CanvasMessage::kRemoveCursor});
            return;
        case Message::kPlay:
            return PlayRecording();
        case Message::kSaveAnswer:
            return SaveAnswered(message);
        case Message::kNamedHere:
        case Message::kNamedLeaving:
            return NameAnswered(message);
        case Message::kDeleteSound:
            if (ShowAlert(GetLocalizedString("ContentStrings", "DeleteSound"), AlertKind::kDelete, {},
                          AlertResult::kSecondButton) == AlertResult::kYes)
                DeleteSelectedSound();
            return;
        case Message::kRemovePageSound:
            return RemovePageSound();
        case Message::kAddSoundFile:
            return RunCanvasImport(kImportSoundItem);
        case Message::kAddMusic:
            return RunCanvasImport(kImportMusicItem);
        case Message::kWhitePage:
            mOwner->Receive({CanvasMessage::kStopPlaying});
            PanelHost::FindCanvas()->EraseToWhite();
            return;
        case Message::kAskToSave:
            return AskToSave(message.shortParam);
        case Message::kQuestionSettled:
            // Calls the base version directly, so the held command goes on to its listener and
            // cannot be caught by this class's own PassMessage again.
            if (mHeldMessage) CListener::PassMessage(*mHeldMessage, mHeldListener);
            return ForgetHeldMessage();
        case Message::kChooseLibrary:
            return ChooseLibrary(message);
    }
    // Playback of the recording ends before the base class handles the pick, which may start a
    // preview. The buttons are worked out after it, when the new item is the current one.
    if (message.code == StripMessage::kItemPicked) StopPlaying();
    RLibPanel::HandleMessage(message, extra);
    if (message.code == StripMessage::kItemPicked) LibraryLoaded();
}

void RAudioPanel::PassMessage(const zfMessage& message, CListener* next) {
    // An import command is kept back while a recording is being made or is unsaved. ToggleView
    // then leaves the recorder, which raises the save question, and kQuestionSettled delivers the
    // command.
    if (next && message.code == CanvasMessage::kRunImportCommand && IsRecordingWaiting()) {
        mHeldMessage = message;
        mHeldListener = next;
        return ToggleView();
    }
    CListener::PassMessage(message, next);
}

void RAudioPanel::ForgetHeldMessage() {
    mHeldMessage.reset();
    mHeldListener = nullptr;
}

bool RAudioPanel::IsRecordingWaiting() const {
    // Covers a recording still in progress as well, since stopping it may leave something to save.
    return (mView == View::kRecorder && HasUnsavedRecording()) || mRecorder;
}

void RAudioPanel::ChooseLibrary(const zfMessage& message) {
    if (IsRecordingWaiting()) return SetCurrentSound(&message);
    // Returns to the browse view before the library changes, so that the strip is there to show
    // it.
    SetCurrentSound(nullptr);
    UpdateSoundButtons();
    ChooseInCategory(GetCategory(), message.shortParam);
}

void RAudioPanel::Idle(std::uint32_t /*now*/) {
    // A sound that has run out leaves its player behind; dropping it here lights the buttons
    // again.
    if (mPlayer && !mPlayer->IsPlaying()) StopPlaying();
    // The exchange clears the flag even when no recorder exists, so an old notice cannot end a
    // later recording. Stopping waits until now because StopRecording removes the very indicator
    // whose notice sets the flag.
    if (RRecord::RecordingFinished().exchange(false) && mRecorder) StopRecording();
    if (mView == View::kBrowse && (FindPageSound() != nullptr) != mPageHasSound) UpdateSoundButtons();
}

void RAudioPanel::ToggleView() {
    if (mView == View::kBrowse) {
        ShowRecorder();
    } else {
        SetCurrentSound(nullptr);
        UpdateSoundButtons();
    }
    UpdateButtonStates();
}

void RAudioPanel::ShowRecorder() {
    if (mView != View::kBrowse) return;
    SetCoachingDetail(coaching::kSoundRecorderDetail);
    // Set before ShowViewHelp and LibraryLoaded, which both go by the view.
    mView = View::kRecorder;
    SetItemName({});
    if (mItemNameDisplay) mItemNameDisplay->SetVisible(false);
    StopPreview();
    ShowGroup(kBrowseGroup, false);
    ShowViewHelp();
    ShowGroup(kRecorderGroup, true);
    vdDrawAnimationOnce(ids::Easel::kRecorderTray);
    if (mThumbnails) mThumbnails->Hide();
    if (mPageCounter) mPageCounter->Hide();
    // Comes after the recorder's group is shown, since buttons that are still hidden would not be
    // updated.
    LibraryLoaded();
}

void RAudioPanel::ShowBrowseView() {
    SetCoachingDetail(coaching::kSoundLibraryDetail);
    // Discards the recording, saved or not, so a caller that wants it kept must have asked and
    // saved before coming here.
    Reset();
    mView = View::kBrowse;
    ShowGroup(kRecorderGroup, false);
    ShowViewHelp();
    ShowGroup(kBrowseGroup, true);
    vdDrawAnimationOnce(ids::Easel::kSoundsTray);
    if (mThumbnails) mThumbnails->Show();
    if (mPageCounter) mPageCounter->Show();
    if (mItemNameDisplay) mItemNameDisplay->SetVisible(true);
    UpdateSoundButtons();
    LibraryLoaded();
}

// Forgets the recording and whatever plays or records it.
void RAudioPanel::Reset() {
    vdRemoveObjectRef(&mIndicatorId);
    mPlayer.reset();
    mRecorder.reset();
    FreeRecordedSound();
    mPlayLevel = kFullLevel;
}

// Leaves the recorder, asking first when there is something to lose. A message given here is kept
// as the one to post once the user has answered; null forgets an earlier one. In the browse view
// nothing else happens.
void RAudioPanel::SetCurrentSound(const zfMessage* message) {
    if (message)
        mPendingMessage = *message;
    else
        mPendingMessage.reset();
    if (mView != View::kRecorder) return;
    if (mRecorder)
        StopRecording();
    else
        StopPlaying();
    if (HasUnsavedRecording())
        AskToSave(static_cast<int>(Message::kNamedLeaving));
    else
        ShowBrowseView();
    // Back among the sounds, the one chosen there is named again.
    if (mView == View::kBrowse && GetLibrary()) ShowItemName(GetCurrentItemId());
}

// The reply value tells SaveAnswered what the question was for: zero stays in the recorder,
// another value means that the user is leaving.
void RAudioPanel::AskToSave(int replyValue) {
    mWarningDialog = std::make_unique<RDlgWarnings>(this, Message::kSaveAnswer);
    mWarningDialog->Show(Warning::kAboutToSaveRecord, replyValue);
}

// From the save question, whose reply carries the dialog, or from Keep, which carries none and means save.
void RAudioPanel::SaveAnswered(const zfMessage& message) {
    if (mRecording.empty()) return;
    int answer = DialogResult::kSave;
    // The dialog is recognised by its address as an RDlgBase, hence the cast before the
    // comparison. It is destroyed as soon as its result has been read.
    if (mWarningDialog && message.data == MessageWord(static_cast<RDlgBase*>(mWarningDialog.get()))) {
        answer = mWarningDialog->GetResult();
        mWarningDialog.reset();
    } else if (!mWarningDialog) {
        // Keep is pressed for its own sake, so a message left from an earlier question must not be
        // posted after the save.
        mPendingMessage.reset();
    }
    const bool leaving = message.shortParam != 0;
    switch (answer) {
        case DialogResult::kSave:
            return AskForName(leaving ? Message::kNamedLeaving : Message::kNamedHere);
        case DialogResult::kDontSave:
            // Cleared first, so that neither the posted press nor SetCurrentSound below asks about
            // the same recording again.
            mUnsaved = false;
            if (mPendingMessage) {
                // The waiting press takes precedence and the held import command is dropped. The
                // exchange empties mPendingMessage before the post, so the press goes out once.
                ForgetHeldMessage();
                PostMessage(*std::exchange(mPendingMessage, std::nullopt));
                // Until the press comes again, Keep has nothing left to keep.
                return LibraryLoaded();
            }
            // With no press waiting, this returns to the browse view, and kQuestionSettled then
            // releases a held import command.
            SetCurrentSound(nullptr);
            UpdateSoundButtons();
            SendTo(this, Message::kQuestionSettled);
            return;
        default:
            // Another answer, such as Cancel, calls off whatever was waiting and leaves the
            // recording unsaved in the recorder.
            mPendingMessage.reset();
            return ForgetHeldMessage();
    }
}

// Record in the browse view switches to the recorder first. A recording that was not kept is asked about, and the
// press comes again once that is settled.
void RAudioPanel::Record(const zfMessage& message) {
    if (mView == View::kRecorder && HasUnsavedRecording()) {
        mPendingMessage = message;
        // The copy is addressed to this panel so that, when posted, it comes back to Record
        // itself.
        mPendingMessage->target = this;
        return AskToSave(static_cast<int>(Message::kNamedLeaving));
    }
    ShowRecorder();
    // While a recording or playback is running, a further press is refused with a sound and
    // changes neither.
    if (mRecorder || mPlayer) {
        PlayInterfaceSound(InterfaceSound::kRefused);
        mOwner->Receive({CanvasMessage::kRemoveCursor});
        return LibraryLoaded();
    }
    StopPreview();
    mOwner->Receive({CanvasMessage::kStopPlaying});
    StartRecording();
    // While the microphone listens, the page shows a hand rather than taking a drawing.
    if (mRecorder)
        mOwner->Receive({.code = CanvasMessage::kSetCursor, .shortParam = CursorID::kPointingHand});
    else
        mOwner->Receive({CanvasMessage::kRemoveCursor});
    LibraryLoaded();
}

void RAudioPanel::FreeRecordedSound() {
    mRecording.clear();
    mUnsaved = false;
}

// Discards the previous recording at once, so Record settles an unsaved one before calling this.
// mRecorder is assigned after both steps have succeeded; a failure leaves it null, which Record
// checks to choose the cursor.
void RAudioPanel::StartRecording() {
    FreeRecordedSound();
    mRecorder.reset();
    RRecord::RecordingFinished() = false;
    auto recorder = std::make_unique<RRecord>();
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    if (recorder->Setup(kMaxSeconds, rate, bits, mFormat.channels) != 0) return;
    // The format is noted here because CollectRecording needs it to convert the samples when the
    // recording stops.
    mFormat.rate = rate;
    mFormat.bits = static_cast<std::uint8_t>(bits);
    if (recorder->StartRecording() != 0) return;
    mRecorder = std::move(recorder);
    ShowIndicator();
}

// It pulses while the recorder listens, and its end ends the longest recording.
void RAudioPanel::ShowIndicator() {
    // An indicator left from before is removed first, so that mIndicatorId refers to one object at
    // a time.
    vdRemoveObjectRef(&mIndicatorId);
    mIndicatorId = vdNewObjectWithDoneProc(vObject::kStopAtEnd | vObject::kHasHint | vObject::kHasHelp,
                                           ids::LibraryPanels::kRecordingIndicator, [](vObject&, int notice) {
                                               if (notice == vObject::kStopped) RRecord::RecordingFinished() = true;
                                           });
    if (vObject* indicator = vdFindObject(mIndicatorId)) {
        indicator->setHintNumber(48);
        indicator->setHelpItemNumber(48);
        indicator->playAnimation();
    }
}

void RAudioPanel::StopRecording() {
    if (!mRecorder) return;
    vdRemoveObjectRef(&mIndicatorId);
    // The samples are read from the recorder, so they are collected before it is destroyed. If
    // stopping fails, mRecording stays empty, as StartRecording left it.
    if (mRecorder->StopRecording() == 0) CollectRecording();
    mRecorder.reset();
    mOwner->Receive({CanvasMessage::kRemoveCursor});
    LibraryLoaded();
}

// A conversion that fails leaves nothing to keep, so nothing asks to be kept.
void RAudioPanel::CollectRecording() {
    SoundConversion status = SoundConversion::kConverted;
    mRecording = MakeSoundFromSamples(mRecorder->GetRecordedData(), mFormat, status);
    mUnsaved = !mRecording.empty();
}

void RAudioPanel::PlayRecording() {
    if (mRecording.empty() || mRecorder) return LibraryLoaded();
    StopPreview();
    mPlayer = std::make_unique<RSound>();
    // The player gets a handle made from mRecording, and release gives up ownership of it, so
    // mRecording itself stays here for another playback or for saving.
    if (mPlayer->LoadFromSource(memMakeHandle(mRecording).release(), true) == kNoError) {
        mPlayer->SetSecondLevel(mPlayLevel);
        (void)mPlayer->Play(true);
    }
    // A player that did not start is dropped at once, since its mere existence would dim Play and
    // Keep.
    if (!mPlayer->IsPlaying()) mPlayer.reset();
    LibraryLoaded();
}

// Two sounds can be at work here: the base class's preview of a library item and the playback of
// the recording.
void RAudioPanel::StopSound() {
    StopPreview();
    StopPlaying();
}

void RAudioPanel::StopPlaying() {
    if (!mPlayer) return;
    mPlayer.reset();
    LibraryLoaded();
}

void RAudioPanel::AskForName(MessageCode reply) {
    if (!HasUnsavedRecording() || mRecorder) return;
    StopPlaying();
    mNameDialog = std::make_unique<RDlgEnterSnd>(this, reply);
    // A dialog that fails to open is dropped, and with mNameDialog null NameAnswered does nothing.
    if (mNameDialog->Open(GetLocalizedString("NavigationStrings", "defaultFileName").bytes()) != kNoError)
        mNameDialog.reset();
}

// A kept recording leaves the recorder for the library it went into. A failed save stays, still unsaved, as after
// Cancel in the save question.
void RAudioPanel::NameAnswered(const zfMessage& message) {
    if (!mNameDialog) return;
    const bool accepted = mNameDialog->GetResult() == DialogResult::kOK;
    // The text is copied out before the dialog that holds it is destroyed.
    const std::string name = mNameDialog->GetText();
    mNameDialog.reset();
    const bool leaving = message.code == Message::kNamedLeaving;
    if (!accepted) {
        // When leaving, a cancelled name still goes to the browse view and the recording is
        // discarded there. After Keep, it stays in the recorder, unsaved.
        if (leaving) ShowBrowseView();
        mPendingMessage.reset();
        ForgetHeldMessage();
        return UpdateSoundButtons();
    }
    if (!SaveRecording(name)) {
        mPendingMessage.reset();
        ForgetHeldMessage();
        return LibraryLoaded();
    }
    mUnsaved = false;
    // Taken out beforehand because SetCurrentSound(nullptr) clears mPendingMessage. mUnsaved is
    // already false, so that call goes straight to the browse view.
    std::optional<zfMessage> pending = std::exchange(mPendingMessage, std::nullopt);
    SetCurrentSound(nullptr);
    ShowLibraryOf(mSavedTo);
    // Posted after the saved library is shown, so that a waiting library choice has the last word.
    if (pending) PostMessage(*pending);
    SendTo(this, Message::kQuestionSettled);
    UpdateSoundButtons();
}

// Into the library shown when it is the child's own, else into the child's sound library.
bool RAudioPanel::SaveRecording(const std::string& name) {
    // Holds the library opened here until the method returns, because target points into it.
    std::optional<RLibrary> own;
    RLibraryData* target = GetLibrary() && GetLibrary()->IsUserLibrary() ? GetLibrary() : nullptr;
    try {
        if (!target) {
            own.emplace(UserPortfolio::Get().OpenUserLibrary(kSoundObject));
            target = &**own;
        }
    } catch (const FileException& error) {
        ReportUnopened(error);
        return false;
    }
    const std::string fileName = target->GetPath().getFileName();
    Status status = target->ReadHeader();
    // A damaged library holds the child's earlier sounds: it is made anew only when the child agrees.
    if (IsDamagedLibrary(status)) {
        if (!AgreedToReplaceDamagedLibrary()) return false;
        status = fileDelete(target->GetPath());
        // The new file is made only when the damaged one has been deleted. A failed deletion
        // passes through the remaining steps, each guarded by status, and is reported at the end.
        if (status == kNoError) status = target->Create();
    } else if (status != kNoError) {
        // A header that cannot be read for a reason other than damage, as with a file that does
        // not exist yet, leads to creating the library.
        status = target->Create();
    }
    int id = 0;
    if (status == kNoError) status = target->AddItem(kSoundObject, mRecording, {}, name, &id);
    // The thumbnail is an extra: its result is ignored, and the sound counts as saved without it.
    if (status == kNoError && id != 0)
        (void)target->SetItemCompanion(id, RLibraryData::Companion::kThumbnail, mThumbnail);
    // Closing is part of saving, so a failure here is reported and leaves the recording unsaved.
    if (status == kNoError) status = target->Close();
    if (status != kNoError) {
        ReportUnsaved(status, fileName);
        return false;
    }
    mSavedTo = target->GetPath();
    return true;
}

// The list shows the library anew, at its last page.
void RAudioPanel::ShowLibraryOf(const tFilePath& saved) {
    if (GetLibrary() && GetLibrary()->GetPath() == saved) return ReloadIfShowing(saved);
    const std::string fileName = saved.getFileName();
    // Cuts the name at its last dot: "My.Songs.abc" gives "My.Songs". Without a dot, rfind gives
    // npos and substr keeps the whole name.
    SelectLibraryByName(fileName.substr(0, fileName.rfind('.')));
}

void RAudioPanel::DeleteSelectedSound() {
    StopPlaying();
    DeleteCurrentItem();
    LibraryLoaded();
}

// The canvas asks the open panel before it runs the command, so a recording not kept is asked about first.
void RAudioPanel::RunCanvasImport(int command) {
    StopPreview();
    SendTo(mOwner, CanvasMessage::kImportCommand, {}, command);
    UpdateSoundButtons();
}

// The strip's cells and the name below them explain themselves in the view that shows them.
void RAudioPanel::ShowViewHelp() {
    // Both numbers depend on mView, so callers set the view before they come here.
    if (mThumbnails) mThumbnails->SetItemHelp(GetListHelpNumber(), GetListHelpNumber());
    if (mItemNameHotSpot) mItemNameHotSpot->SetHelpNumbers(GetNameHelpNumber(), GetNameHelpNumber());
}

void RAudioPanel::RemovePageSound() {
    if (RPageObject* sound = FindPageSound()) {
        // Playback on the canvas stops before the sound object is deleted, so that nothing is
        // playing it when it goes.
        mOwner->Receive({CanvasMessage::kStopPlaying});
        (void)GetCurrentPage()->GetData().DeleteObject(*sound);
    }
    UpdateSoundButtons();
}

}  // namespace Tintora
