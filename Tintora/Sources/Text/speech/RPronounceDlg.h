#pragma once

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/document/clipboard/ClipNode.h"

namespace Tintora {

class voTextEdit;

enum class PronounceMessage {
    // To the owner, at once. The first two carry UTF-8 that stays the dialog's: a const char* as parameter and its
    // length as short parameter.
    kSpeakWord = 249,
    kSpeakPronunciation = 251,
    kStopSpeaking = 252,

    // To the dialog.
    kCut = 240,
    kCopy = 241,
    kPaste = 242,
    kSelectAll = 243,
    kSpeakingFinished = 250,
    kAdd = 1801,
    kHearWord = 1802,
    kHearPronunciation = 1803,
};

// Lets a child teach the voice a word: type it, type how it sounds, hear both, and add the pair to the RUserDict. The
// owner does the speaking.
class RPronounceDlg : public RDlgBase, public ClipNode {
public:
    RPronounceDlg(CListener* owner, MessageCode closeMessage = DialogResult::kCancel);
    ~RPronounceDlg() override;

    // Shows the dialog. After a failure the owner deletes it.
    [[nodiscard]] Status Init();

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool TextInput(std::u16string_view text) override;
    bool MouseDown(const MousePress& press) override;

    void Cut() override;
    void Copy() override;
    void Paste() override;
    bool CanPaste() override { return mFocus != nullptr; }

private:
    void BuildTextFields();
    std::unique_ptr<voTextEdit> MakeField(int part, const char* name);
    void Focus(voTextEdit& field);
    void SaveEntry();
    void RequestSpeech(PronounceMessage request, const voTextEdit& field);
    void UpdateHearButtons();
    void DrawContents() override;

    std::unique_ptr<voTextEdit> mWordField;
    std::unique_ptr<voTextEdit> mPronunciationField;
    voTextEdit* mFocus = nullptr;
    std::string mSpoken;
};

}  // namespace Tintora
