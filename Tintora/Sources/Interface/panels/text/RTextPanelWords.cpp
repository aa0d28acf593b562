/*
 * Runs the text panel's reading aloud, voice choice, pronunciation dialog and spelling check.
 * HandleWordsMessage hands each message to one method and tells the caller whether it took it.
 * Speaking hangs on mSpeaking: SpeakOrStop sets it, StopSpeaking clears it, and both tell the
 * application. The spelling check lists the page's texts, then the dialog works on them through
 * callbacks that share mTextBeingChecked.
 */
#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"

#include <algorithm>

#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Text/editor/TextEditorHost.h"
#include "Tintora/Sources/Text/speech/RPronounceDlg.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/Text/spelling/SpellCheckerDialog.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "content/ids/TextPanel.h"

namespace Tintora {
namespace {

namespace buttons = ids::TextPanel;

constexpr int kSpeakingCursor = 20;

// Outlives the panel, as the handler's voice does.
std::optional<int> gChosenVoice;

// Speech needs all three: settings that can be found, reading aloud allowed in the easel, and
// speech on this machine.
bool MaySpeak() {
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    return settings && PlaysInEasel(settings->readAloud) && IsSpeechAvailable();
}

// The edited one comes first.
std::vector<RPageObject*> TextsToCheck(const RPageObject* edited) {
    const RPage* page = GetCurrentPage();
    std::vector<RPageObject*> texts;
    if (page) texts = page->GetData().GetExistingObjects(kTextObject);
    std::erase_if(texts, [](const RPageObject* text) { return !text->IsLoaded(); });
    // The partition is stable, so the other texts keep their order: with b edited, a, b, c becomes
    // b, a, c. When nothing is edited the order stays as it was.
    std::ranges::stable_partition(texts, [edited](const RPageObject* text) { return text == edited; });
    return texts;
}

// The object must be a text object that has an editor, for neither the cast nor the pointer is
// tested here.
Editor& TextEditorOf(RPageObject& text) {
    return *FindTextEditor(static_cast<RTextPageObject&>(text));
}

}  // namespace

bool RTextPanel::HandleWordsMessage(const zfMessage& message) {
    using enum TextPanelMessage;
    const MessageCode code = message.code;
    if (code == kReadAloud) {
        // Without an editor an empty text is passed on, which still stops speech under way,
        // because SpeakOrStop looks at mSpeaking before it looks at the text.
        SpeakOrStop(GetEditor() ? GetEditor()->CopyTextUTF8() : "", false);
    } else if (code == PronounceMessage::kSpeakWord || code == PronounceMessage::kSpeakPronunciation) {
        // The parameter points at the characters and the short parameter gives their number.
        SpeakOrStop({message.param.As<const char*>(), static_cast<std::size_t>(message.shortParam)},
                    code == PronounceMessage::kSpeakPronunciation);
    } else if (code == PronounceMessage::kStopSpeaking || code == AppMessage::kSpeechFinished) {
        StopSpeaking();
    } else if (code == kShowVoices) {
        mVoicePopup.Track();
    } else if (code == kPreviousVoice || code == kNextVoice) {
        // There is no wrapping round: a step back from voice 0 gives -1, which ChooseVoice
        // ignores.
        ChooseVoice(mVoicePopup.GetCurrentIndex() + (code == kNextVoice ? 1 : -1));
    } else if (code == kVoiceChosen) {
        ChooseVoice(message.shortParam);
    } else if (code == kTeachPronunciation) {
        OpenPronunciationDialog();
    } else if (code == kPronunciationClosed) {
        // Until this message comes the pointer stays set, and OpenPronunciationDialog opens no
        // second dialog.
        mPronounceDialog.reset();
    } else if (code == kCheckSpelling) {
        CheckSpelling();
    } else {
        return false;
    }
    return true;
}

void RTextPanel::CreateVoicePopup() {
    mVoicePopup.SetBounds(Button(buttons::kVoice).GetRect());
    mVoicePopup.SetMessage(TextPanelMessage::kVoiceChosen);
    if (!IsSpeechAvailable()) return;
    const RSpeechHandler& speech = GetSharedSpeechHandler();
    // A voice chosen in an earlier panel wins over the default one.
    mVoicePopup.Init(gChosenVoice.value_or(speech.GetDefaultVoice()), speech.GetVoiceNames());
    DrawVoiceButtonLabel();
}

void RTextPanel::DrawVoiceButtonLabel() {
    Button(buttons::kVoice).SetWord(mVoicePopup.GetCurrentText().c_str());
}

void RTextPanel::ChooseVoice(int index) {
    if (index < 0 || index >= mVoicePopup.GetItemCount()) return;
    // Speech in the old voice ends before the shared handler gets the new one.
    StopSpeaking();
    gChosenVoice = index;
    GetSharedSpeechHandler().SetVoice(index);
    mVoicePopup.SetCurrentIndex(index);
    DrawVoiceButtonLabel();
    UpdateSpeakButton();
}

void RTextPanel::UpdateSpeakButton() {
    const bool allowed = MaySpeak();
    Button(buttons::kVoice).SetDimmed(!allowed);
    Button(buttons::kTeach).SetDimmed(!allowed);
    // Reading aloud also needs a text with something in it; the voice and teaching buttons do not.
    Button(buttons::kRead).SetDimmed(!allowed || !GetEditor() || GetEditor()->GetLength() == 0);
    UpdateArrowButtons(buttons::kPreviousVoice, buttons::kNextVoice,
                       allowed ? mVoicePopup.GetCurrentIndex() : RPopup::kNoIndex, mVoicePopup.GetItemCount());
}

void RTextPanel::SpeakOrStop(std::string_view text, bool skipDictionary) {
    // While something is being spoken, any request only stops it, and the new text is dropped. It
    // takes a second request to hear that text.
    if (mSpeaking) return StopSpeaking();
    if (!MaySpeak() || text.empty()) return;
    mOwner->Receive({EaselMessage::kStopPlaying});
    RSpeechHandler& speech = GetSharedSpeechHandler();
    // The handler is shared, and the pop-up may show a voice that never went through ChooseVoice,
    // such as the default at the start. So the voice is set before each speech.
    speech.SetVoice(mVoicePopup.GetCurrentIndex());
    speech.Speak(text, {.skipDictionary = skipDictionary});
    mSpeaking = true;
    BroadcastSpeechState(true);
    TellApplication({AppMessage::kCoachOff});
}

void RTextPanel::StopSpeaking() {
    // The flag is cleared before anything else, so a second call, or a finished message that
    // arrives after a stop, does nothing.
    if (!std::exchange(mSpeaking, false)) return;
    if (HasSharedSpeechHandler()) GetSharedSpeechHandler().Stop();
    BroadcastSpeechState(false);
    TellApplication({AppMessage::kCoachOn});
    // An open dialog hears of the end in either case, whether the speech was stopped or ran out by
    // itself.
    if (mPronounceDialog) mPronounceDialog->Receive({PronounceMessage::kSpeakingFinished});
}

void RTextPanel::BroadcastSpeechState(bool speaking) {
    ShowToolCursor(speaking ? kSpeakingCursor : static_cast<int>(CursorID::kText));
}

void RTextPanel::OpenPronunciationDialog() {
    if (mPronounceDialog) return;
    StopSpeaking();
    mPronounceDialog = std::make_unique<RPronounceDlg>(this, TextPanelMessage::kPronunciationClosed);
    // A dialog that fails to start is dropped at once, so that the next request can try again.
    if (mPronounceDialog->Init() != kNoError) mPronounceDialog.reset();
}

void RTextPanel::CheckSpelling() {
    StopSpeaking();
    // This comes before the texts are gathered, since the list holds plain pointers to the page's
    // objects.
    DiscardBlankText(false);
    mTextsToCheck = TextsToCheck(mFrameMaker->GetEditedObject());
    mNextTextToCheck = 0;
    if (!NextTextObjectToCheck()) return;

    // The dialog knows only positions in a text. Which text they belong to is kept in
    // mTextBeingChecked, which moves on when the dialog asks for the next one.
    SpellCheckerDialog dialog([this](const std::u16string& /*newText*/, const std::u16string& replacement, int location,
                                     int length) { return SpellReplaceText(replacement, location, length); },
                              [this](int location, int length) { SpellShowRange(location, length); },
                              [this] { return SpellNextText(); });
    if (dialog.SetText(TextEditorOf(*mTextBeingChecked).CopyTextChars())) {
        SetBookmark();
        dialog.Run();
        // Earlier undo steps are gone after a run, even if no word was replaced.
        GetUndoManager().Clear();
        // SpellShowRange may have left an edit frame open on any of the texts, so it is closed
        // before the bookmark is restored.
        mFrameMaker->CloseEditFrame();
        ReturnToBookmark();
    }
    mTextsToCheck.clear();
    mTextBeingChecked = nullptr;
}

// Moves on by one and gives null past the end. Two texts give the first, the second, then null
// from there on.
RPageObject* RTextPanel::NextTextObjectToCheck() {
    mTextBeingChecked = mNextTextToCheck < mTextsToCheck.size() ? mTextsToCheck[mNextTextToCheck++] : nullptr;
    return mTextBeingChecked;
}

std::optional<std::u16string> RTextPanel::SpellNextText() {
    if (!NextTextObjectToCheck()) return std::nullopt;
    return TextEditorOf(*mTextBeingChecked).CopyTextChars();
}

void RTextPanel::SpellShowRange(int location, int length) {
    if (!mTextBeingChecked) return;
    // The frame must be open on this text before the range is selected in it.
    OpenEditFrameOn(*mTextBeingChecked);
    TextEditorOf(*mTextBeingChecked).SetSelection(location, location + length);
    // Shows the selection at once, while the dialog is still running.
    vdUpdateScreen();
}

bool RTextPanel::SpellReplaceText(const std::u16string& replacement, int location, int length) {
    if (!mTextBeingChecked) return false;
    // The range is a start and an end, not a length: location 4 and length 3 give 4 to 7.
    const bool replaced = TextEditorOf(*mTextBeingChecked).ReplaceWord({location, location + length}, replacement);
    FollowEditor();
    return replaced;
}

}  // namespace Tintora
