#include "Tintora/Sources/Interface/panels/sounds/RAudioPanel.h"

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/audio/audio.h"
#include "Gravix/resources/archives/resources.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/dialogs/RDlgEnterSnd.h"
#include "Tintora/Sources/Interface/panels/libraries/RLibraryChooser.h"
#include "Tintora/Sources/Interface/panels/sounds/RRecord.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/files/FileException.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/CanvasMessage.h"
#include "content/ids/Easel.h"
#include "content/ids/LibraryPanels.h"

namespace Tintora {
namespace {

void FileAlert(const char* key, const std::string& fileName) {
    const AlertArgument libraryFile("library-file", fileName);
    ShowAlert(GetLocalizedString("FileStrings", key), AlertKind::kNotice);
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

void ReportUnsaved(Status status, const std::string& fileName) {
    if (status == kFileBadName)
        FileAlert("CantFindLibrary", fileName);
    else if (status == kFileAccessRefused || status == kResReadOnly || status == RLibraryData::kReadOnly)
        FileAlert("CantSaveLibraryChanges_Locked", fileName);
    else
        FileAlert("CantSaveSound_NotEnoughDiskSpace", fileName);
}

RPageObject* FindPageSound() {
    RPage* page = App().GetCurrentPage();
    if (!page) return nullptr;
    return page->GetData().FindExistingObject(kSoundObject);
}

}  // namespace

RAudioPanel::RAudioPanel(CListener* owner, RLibraryMgr& manager) : RLibPanel(owner, manager, "AUDI"_cc) {
    RRecord::RecordingFinished() = false;
}

RAudioPanel::~RAudioPanel() {
    mNameDialog.reset();
    mPlayer.reset();
    mRecorder.reset();
}

bool RAudioPanel::IsUsingTheAudio() const {
    return IsRecording() || audioIsBusy();
}

int RAudioPanel::GetListLayoutId() const {
    return ids::Easel::kBackgroundStrip;
}

void RAudioPanel::LoadChooserButtons() {
    mChooser = MakeChooser(ids::LibraryPanels::kUpperChooser);
}

Status RAudioPanel::Load() {
    const Status status = RLibPanel::Load();
    LoadDefaultButtons(ids::LibraryPanels::kSoundButtons);
    mThumbnail = LoadBitmapResource(ids::LibraryPanels::kRecordedSound);
    UpdateSoundButtons();
    LibraryLoaded();
    return status;
}

void RAudioPanel::EnableButton(Button button, bool enabled) {
    if (button < mButtons.GetCount()) mButtons[button].SetDimmed(!enabled);
}

void RAudioPanel::UpdateButtonStates() {
    EnableButton(kDeleteButton, CanDeleteCurrentItem() && !mRecorder);
}

// Called when the library, the recorder or the player has changed.
void RAudioPanel::LibraryLoaded() {
    UpdateButtonStates();
    const bool busy = mRecorder || mPlayer;
    EnableButton(kRecordButton, !busy);
    UpdateStopButton();
    EnableButton(kPlayButton, !busy && !mRecording.empty());
    EnableButton(kKeepButton, !busy && HasUnsavedRecording());
}

// Stop ends the recording or the playing, whichever runs.
void RAudioPanel::UpdateStopButton() {
    EnableButton(kStopButton, mRecorder || mPlayer);
}

void RAudioPanel::UpdateSoundButtons() {
    mPageHasSound = FindPageSound() != nullptr;
    EnableButton(kRemoveButton, mPageHasSound);
}

void RAudioPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    switch (message.code.As<Message>()) {
        case Message::kRecord:
            return Record();
        case Message::kStop:
            if (mRecorder)
                StopRecording();
            else
                StopPlaying();
            return;
        case Message::kPlay:
            return PlayRecording();
        case Message::kKeep:
            return AskForName();
        case Message::kNameReply:
            return NameAnswered();
        case Message::kDeleteSound:
            if (ShowAlert(GetLocalizedString("ContentStrings", "DeleteSound"), AlertKind::kDelete, {},
                          AlertResult::kSecondButton) == AlertResult::kYes)
                DeleteSelectedSound();
            return;
        case Message::kRemovePageSound:
            return RemovePageSound();
    }
    if (message.code == StripMessage::kItemPicked) StopPlaying();
    RLibPanel::HandleMessage(message, extra);
    if (message.code == StripMessage::kItemPicked) LibraryLoaded();
}

void RAudioPanel::Idle(std::uint32_t /*now*/) {
    if (mPlayer && !mPlayer->IsPlaying()) StopPlaying();
    if (RRecord::RecordingFinished().exchange(false) && mRecorder) StopRecording();
    if ((FindPageSound() != nullptr) != mPageHasSound) UpdateSoundButtons();
}

// A new recording replaces one that was not kept: Keep is right beside Record, and the child has heard it already.
void RAudioPanel::Record() {
    if (mRecorder || mPlayer) return PlayInterfaceSound(InterfaceSound::kRefused);
    StopPreview();
    mOwner->Receive({CanvasMessage::kStopPlaying});
    StartRecording();
    LibraryLoaded();
}

void RAudioPanel::FreeRecordedSound() {
    mRecording.clear();
    mUnsaved = false;
}

void RAudioPanel::StartRecording() {
    FreeRecordedSound();
    RRecord::RecordingFinished() = false;
    auto recorder = std::make_unique<RRecord>();
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    if (recorder->Setup(kMaxSeconds, rate, bits, mFormat.channels) != 0) return;
    mFormat.rate = rate;
    mFormat.bits = static_cast<std::uint8_t>(bits);
    if (recorder->StartRecording() == 0) mRecorder = std::move(recorder);
}

void RAudioPanel::StopRecording() {
    if (!mRecorder) return;
    if (mRecorder->StopRecording() == 0) CollectRecording();
    mRecorder.reset();
    LibraryLoaded();
}

// A conversion that fails leaves nothing to keep, so nothing asks to be kept.
void RAudioPanel::CollectRecording() {
    SoundConversion status = SoundConversion::kConverted;
    mRecording = ConvertRecordedSound(mRecorder->GetRecordedData(), mFormat, status);
    mUnsaved = !mRecording.empty();
}

void RAudioPanel::PlayRecording() {
    if (mRecording.empty() || mRecorder) return;
    StopPreview();
    mPlayer = std::make_unique<RSound>();
    if (mPlayer->LoadFromSource(memMakeHandle(mRecording).release(), true) == kNoError)
        static_cast<void>(mPlayer->Play(true));
    if (!mPlayer->IsPlaying()) mPlayer.reset();
    LibraryLoaded();
}

void RAudioPanel::StopPlaying() {
    if (!mPlayer) return;
    mPlayer.reset();
    LibraryLoaded();
}

void RAudioPanel::AskForName() {
    if (!HasUnsavedRecording() || mRecorder) return;
    StopPlaying();
    mNameDialog = std::make_unique<RDlgEnterSnd>(this, Message::kNameReply);
    if (mNameDialog->Open(GetLocalizedString("NavigationStrings", "defaultFileName").bytes()) != kNoError)
        mNameDialog.reset();
}

void RAudioPanel::NameAnswered() {
    if (!mNameDialog) return;
    const bool accepted = mNameDialog->GetResult() == DialogResult::kOK;
    const std::string name = mNameDialog->GetText();
    mNameDialog.reset();
    if (accepted && SaveRecording(name)) mUnsaved = false;
    LibraryLoaded();
}

// Into the library shown when it is the child's own, else into the child's sound library. A failure leaves the
// recording unsaved, so that the child can try again.
bool RAudioPanel::SaveRecording(const std::string& name) {
    std::optional<RLibrary> own;
    RLibraryData* target = GetLibrary() && GetLibrary()->IsUserLibrary() ? GetLibrary() : nullptr;
    try {
        if (!target) {
            own.emplace(App().GetPortfolio().GetUserLibraryPath(kSoundObject));
            target = &**own;
        }
    } catch (const FileException& error) {
        ReportUnopened(error);
        return false;
    }
    const std::string fileName = target->GetPath().getFileName();
    Status status = target->ReadHeader();
    if (status != kNoError) status = target->Create();
    int id = 0;
    if (status == kNoError) status = target->AddItem(kSoundObject, mRecording, {}, name, &id);
    if (status == kNoError && id != 0)
        static_cast<void>(target->SetItemCompanion(id, RLibraryData::Companion::kThumbnail, mThumbnail));
    if (status == kNoError) status = target->Close();
    if (status != kNoError) {
        ReportUnsaved(status, fileName);
        return false;
    }
    const tFilePath saved = target->GetPath();
    own.reset();
    if (GetLibrary() && GetLibrary()->GetPath() == saved)
        ReloadIfShowing(saved);
    else
        ShowLibraryNamed(fileName.substr(0, fileName.rfind('.')));
    return true;
}

void RAudioPanel::DeleteSelectedSound() {
    StopPlaying();
    DeleteCurrentItem();
    LibraryLoaded();
}

void RAudioPanel::RemovePageSound() {
    if (RPageObject* sound = FindPageSound()) {
        mOwner->Receive({CanvasMessage::kStopPlaying});
        static_cast<void>(App().GetCurrentPage()->GetData().DeleteObject(*sound));
    }
    UpdateSoundButtons();
}

}  // namespace Tintora
