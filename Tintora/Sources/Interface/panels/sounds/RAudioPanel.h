// The panel of sounds. Beside the library strip, from which a sound is heard and dragged onto the page, it records
// from the microphone, keeps a recording under a name in the child's own sound library, takes the sound off the page
// and throws away the child's own sounds. Its owner is the canvas.
#pragma once

#include "Tintora/Sources/Interface/panels/libraries/RLibPanel.h"
#include "Tintora/document/objects/SoundSamples.h"

namespace Tintora {

class RDlgEnterSnd;
class RRecord;

class RAudioPanel : public RLibPanel {
public:
    static constexpr std::uint32_t kMaxSeconds = 30;

    RAudioPanel(CListener* owner, RLibraryMgr& manager);
    ~RAudioPanel() override;

    Status Load() override;
    void UpdateButtonStates() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    void Idle(std::uint32_t now) override;

    // Whether the current page has a sound to take off it.
    void UpdateSoundButtons();
    bool IsRecording() const { return mRecorder != nullptr; }
    // While it records or a sound plays, hints are not read aloud and the coach waits.
    bool IsUsingTheAudio() const;
    bool HasUnsavedRecording() const { return mUnsaved && !mRecording.empty(); }

protected:
    int GetListLayoutId() const override;
    int GetListHelpNumber() const override { return 47; }
    int GetNameHelpNumber() const override { return 201; }
    void LoadChooserButtons() override;
    void LibraryLoaded() override;

private:
    enum class Message {
        kRecord = 201,
        kStop = 202,
        kPlay = 203,
        kDeleteSound = 208,
        kKeep = 209,
        kNameReply = 210,
        kRemovePageSound = 211,
    };
    enum Button { kRecordButton, kStopButton, kPlayButton, kKeepButton, kRemoveButton, kDeleteButton };

    void Record();
    void FreeRecordedSound();
    void StartRecording();
    void StopRecording();
    void CollectRecording();
    void PlayRecording();
    void StopPlaying();
    void AskForName();
    void NameAnswered();
    [[nodiscard]] bool SaveRecording(const std::string& name);
    void DeleteSelectedSound();
    void RemovePageSound();
    void EnableButton(Button button, bool enabled);
    void UpdateStopButton();

    Bytes mThumbnail;
    SampleFormat mFormat{44100, 16, 1};
    std::unique_ptr<RRecord> mRecorder;
    Bytes mRecording;  // In the engine's sound container.
    bool mUnsaved = false;
    std::unique_ptr<RSound> mPlayer;
    std::unique_ptr<RDlgEnterSnd> mNameDialog;
    bool mPageHasSound = false;
};

}  // namespace Tintora
