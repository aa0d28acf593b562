// The panel of sounds. It has two views. The browse view shows the library strip, from which a sound is heard and
// dragged onto the page, takes the sound off the page, makes the page white and throws away the child's own sounds.
// The recorder view records from the microphone, plays the recording back and keeps it under a name in the child's own
// sound library. Both add a sound from a file or a song from the family's music. A recording that was not kept is
// asked about before it is lost. Its owner is the canvas.
#pragma once

#include "Tintora/Sources/Interface/panels/libraries/RLibPanel.h"
#include "Tintora/document/objects/SoundSamples.h"

namespace Tintora {

class RDlgEnterSnd;
class RDlgWarnings;
class RRecord;

class RAudioPanel : public RLibPanel {
public:
    static constexpr std::uint32_t kMaxSeconds = 30;

    RAudioPanel(CListener* owner, RLibraryMgr& manager);
    ~RAudioPanel() override;

    [[nodiscard]] Status Load() override;
    void UpdateButtonStates() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    void Idle(std::uint32_t now) override;
    void SetActive(bool active) override;
    bool MouseDown(const MousePress& press) override;
    bool MouseUp(Point point) override;
    // An import command passed on while a recording is made or not kept waits until the save question is settled.
    void PassMessage(const zfMessage& message, CListener* next) override;

    // Leaves the recorder view, asking first about a recording that was not kept. A message is posted again once the
    // question is settled.
    void SetCurrentSound(const zfMessage* message);
    // Whether the current page has a sound to take off it; in the recorder view, whether Stop can stop anything.
    void UpdateSoundButtons();
    bool IsRecorderShown() const { return mView == View::kRecorder; }
    bool IsRecording() const { return mRecorder != nullptr; }
    // While it records or a sound plays, hints are not read aloud and the coach waits.
    bool IsUsingTheAudio() const;
    bool HasUnsavedRecording() const { return mUnsaved && !mRecording.empty(); }
    // A recording is being made, or one in the recorder was not kept: leaving must ask first.
    bool IsRecordingWaiting() const;
    // Silences the recording played back and the sound heard from the strip.
    void StopSound();

protected:
    int GetListLayoutId() const override;
    // The strip and the name are hidden in the recorder view, so there they have nothing to explain.
    int GetListHelpNumber() const override;
    int GetNameHelpNumber() const override;
    void LoadChooserButtons() override;
    void LibraryLoaded() override;

private:
    enum class View { kBrowse = 88, kRecorder = 89 };
    enum class Message {
        kToggleView = 200,
        kRecord = 201,
        kStop = 202,
        kPlay = 203,
        kSaveAnswer = 207,
        kDeleteSound = 208,
        kNamedHere = 209,     // The name dialog's reply, staying in the recorder view.
        kNamedLeaving = 210,  // The same, leaving it.
        kRemovePageSound = 211,
        kAddSoundFile = 212,
        kAddMusic = 213,
        kAskToSave = 214,
        kQuestionSettled = 215,
        kWhitePage = 216,
        kChooseLibrary = 14769,  // The short parameter is the chooser's position.
    };
    // Group 1 holds the browse view's controls, group 2 the recorder view's.
    enum Group { kBrowseGroup = 1, kRecorderGroup = 2 };
    // In the order of the panel's button set.
    enum Button {
        kRecordButton,
        kStopButton,
        kPlayButton,
        kAddSoundFileButton,
        kAddMusicButton,
        kDeleteButton,
        kShowRecorderButton,
        kRemoveButton,
        kWhitePageButton,
        kShowSoundsButton,
        kKeepButton
    };

    void ToggleView();
    void ShowRecorder();
    void ShowBrowseView();
    void Reset();
    void ShowGroup(Group group, bool shown);
    void AskToSave(int replyValue);
    void SaveAnswered(const zfMessage& message);
    void NameAnswered(const zfMessage& message);
    void ForgetHeldMessage();
    void ChooseLibrary(const zfMessage& message);

    void Record(const zfMessage& message);
    void FreeRecordedSound();
    void StartRecording();
    void ShowIndicator();
    void StopRecording();
    void CollectRecording();
    void PlayRecording();
    void StopPlaying();
    void AskForName(MessageCode reply);
    [[nodiscard]] bool SaveRecording(const std::string& name);
    void ShowLibraryOf(const tFilePath& saved);
    void DeleteSelectedSound();
    void RemovePageSound();
    void RunCanvasImport(int command);
    void ShowViewHelp();
    void EnableButton(Button button, bool enabled);
    void UpdateStopButton();

    Bytes mThumbnail;
    SampleFormat mFormat{44100, 16, 1};
    std::unique_ptr<RRecord> mRecorder;
    Bytes mRecording;  // In the engine's sound container.
    bool mUnsaved = false;
    std::unique_ptr<RSound> mPlayer;
    std::unique_ptr<RDlgEnterSnd> mNameDialog;
    std::unique_ptr<RDlgWarnings> mWarningDialog;
    View mView = View::kBrowse;
    int mIndicatorId = 0;  // While recording.
    // The second volume level of the player, 16.16.
    std::uint32_t mPlayLevel = 0x10000;
    // The message that raised the save question, posted again once it is settled.
    std::optional<zfMessage> mPendingMessage;
    tFilePath mSavedTo;
    std::optional<zfMessage> mHeldMessage;
    CListener* mHeldListener = nullptr;
    bool mPageHasSound = false;
};

}  // namespace Tintora
