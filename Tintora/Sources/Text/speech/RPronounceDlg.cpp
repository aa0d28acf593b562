/*
 * Runs a dialog with two text fields, a word and how it sounds, and stores the pair in the user's
 * dictionary. Init opens the panel first, because labels and fields are placed by the panel's
 * parts. Buttons arrive as messages, keys and clicks directly, and editing goes to the field that
 * mFocus points to. Speech is asked of the owner by message, after which the Hear buttons are set
 * from the shared speech handler's state.
 */
#include "Tintora/Sources/Text/speech/RPronounceDlg.h"

#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/voTextEdit.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/Text/speech/RUserDict.h"
#include "Tintora/document/clipboard/EditCommandRouter.h"
#include "content/ids/RPronounceDlg.h"

namespace Tintora {
namespace {

// Part numbers of the panel, from 1. The same number places a field, its hot spot and the box
// drawn round it.
enum Part { kTitlePart = 1, kWordLabelPart, kWordPart, kPronunciationLabelPart, kPronunciationPart };

constexpr int kMaxLetters = 20;
constexpr int kFieldFontSize = 24;

// A field for which TrimSpaces returns false gives an empty string, which the callers take as
// nothing to say or save.
std::string TrimmedText(const voTextEdit& field) {
    std::string text = field.CopyTextUTF8();
    return TrimSpaces(text) ? text : "";
}

}  // namespace

RPronounceDlg::RPronounceDlg(CListener* owner, MessageCode closeMessage)
    : RDlgBase(owner, closeMessage, "PronounceDialog") {}

RPronounceDlg::~RPronounceDlg() = default;

Status RPronounceDlg::Init() {
    // A nonzero status ends Init before the fields exist, and mFocus is then still null.
    if (const Status status = Open("RPronounceDlg", ids::RPronounceDlg::kPanel)) return status;
    GetEditCommandRouter().SetEnabled(true);
    AddLabel("Title", kTitlePart);
    AddLabel("Word", kWordLabelPart);
    AddLabel("Pronunciation", kPronunciationLabelPart);
    BuildTextFields();
    return kNoError;
}

// Both start empty, the word's with the focus.
void RPronounceDlg::BuildTextFields() {
    mWordField = MakeField(kWordPart, "WordField");
    mPronunciationField = MakeField(kPronunciationPart, "PronunciationField");
    Focus(*mWordField);
}

std::unique_ptr<voTextEdit> RPronounceDlg::MakeField(int part, const char* name) {
    auto field = std::make_unique<voTextEdit>();
    field->SetKeyFilter(UEditKeyFilters::TextFieldFilter);
    field->Init(GetPartRect(part).Inset(12, 4),
                {HouseColor::kFontFamily, kFieldFontSize, EditorTextStyle::kBold, dcColor::fromPixel(HouseColor::kKey)},
                1, kMaxLetters);
    // The hot spot covers the whole part while the editor's frame is inset, so the beam cursor
    // also shows over the margin.
    GetHotSpots().AddHotSpot({.kind = HotSpotKind::kArea,
                              .name = name,
                              .rect = GetPartRect(part),
                              .hoverCursor = CursorID::kTextBeam,
                              .pressCursor = CursorID::kTextBeam});
    return field;
}

void RPronounceDlg::Focus(voTextEdit& field) {
    // Without this, a click in the field that already has the focus would deactivate it and
    // activate it again.
    if (mFocus == &field) return;
    if (mFocus) mFocus->Deactivate();
    // Set before Redraw, because DrawContents picks the highlighted box by mFocus.
    mFocus = &field;
    // The editor's own activation also enables the Edit menu.
    field.Editor::Activate();
    Redraw();
}

void RPronounceDlg::HandleMessage(const zfMessage& message, MessageWord extra) {
    // The fields and mFocus are made only after Open has succeeded, so nothing is handled before
    // that.
    if (!IsOpen()) return;
    switch (message.code.As<PronounceMessage>()) {
        case PronounceMessage::kCut:
            return Cut();
        case PronounceMessage::kCopy:
            return Copy();
        case PronounceMessage::kPaste:
            return Paste();
        case PronounceMessage::kSelectAll:
            return mFocus->SelectAll();
        case PronounceMessage::kAdd:
            return SaveEntry();
        case PronounceMessage::kHearWord:
            return RequestSpeech(PronounceMessage::kSpeakWord, *mWordField);
        case PronounceMessage::kHearPronunciation:
            return RequestSpeech(PronounceMessage::kSpeakPronunciation, *mPronunciationField);
        case PronounceMessage::kSpeakingFinished:
            return UpdateHearButtons();
        default:
            RDlgBase::HandleMessage(message, extra);
    }
}

// The first character alone chooses the action, so the text must not be empty. Return, Enter and
// Escape click the dialog's own buttons and so take the same path as the mouse.
bool RPronounceDlg::TextInput(std::u16string_view text) {
    switch (text[0]) {
        case platform::kTabCharacter:
            Focus(mFocus == mWordField.get() ? *mPronunciationField : *mWordField);
            break;
        case platform::kReturnCharacter:
        case platform::kEnterCharacter:
            GetButtons()[FindButtonIndex(ids::RPronounceDlg::kAddWord)].Click();
            break;
        case platform::kEscapeCharacter:
            GetButtons()[FindButtonIndex(ids::RPronounceDlg::kDone)].Click();
            break;
        default:
            mFocus->TextInput(text);
    }
    return true;
}

bool RPronounceDlg::MouseDown(const MousePress& press) {
    // A click stops the speech even when it hits neither field. The owner is told first, so that
    // the buttons are set from the state it leaves behind.
    if (mOwner) mOwner->Receive({PronounceMessage::kStopSpeaking});
    UpdateHearButtons();
    const bool inWord = GetPartRect(kWordPart).Contains(press.where);
    if (!inWord && !GetPartRect(kPronunciationPart).Contains(press.where)) return true;
    Focus(inWord ? *mWordField : *mPronunciationField);
    Point inside = press.where;
    // The part is larger than the editor's frame by the inset, so a click on the margin is moved
    // to the nearest point of the frame before the editor sees it.
    dcPinPointInRect(mFocus->GetFrameRect(), inside);
    mFocus->MouseDown(inside);
    return true;
}

void RPronounceDlg::Cut() {
    if (mFocus) mFocus->Cut();
}

void RPronounceDlg::Copy() {
    if (mFocus) mFocus->Copy();
}

void RPronounceDlg::Paste() {
    if (mFocus) mFocus->Paste();
}

void RPronounceDlg::SaveEntry() {
    // If either field has no characters, both keep their text. If both have some but one holds
    // only spaces, nothing is added and both are cleared.
    if (mWordField->GetLength() > 0 && mPronunciationField->GetLength() > 0) {
        const std::string word = TrimmedText(*mWordField);
        const std::string pronunciation = TrimmedText(*mPronunciationField);
        if (!word.empty() && !pronunciation.empty()) RUserDict().AddEntry(word, pronunciation);
        mWordField->SetTextChars({});
        mPronunciationField->SetTextChars({});
    }
    Focus(*mWordField);
}

void RPronounceDlg::RequestSpeech(PronounceMessage request, const voTextEdit& field) {
    // The message carries only a pointer and a length, so the text is kept in a member, where it
    // stays until the next request.
    mSpoken = TrimmedText(field);
    if (mOwner && !mSpoken.empty())
        mOwner->Receive({.code = request, .param = mSpoken.data(), .shortParam = static_cast<int>(mSpoken.size())});
    UpdateHearButtons();
}

// The owner may decline to speak, so the buttons follow the voice and not the request.
void RPronounceDlg::UpdateHearButtons() {
    // Asking for the handler would create it, so its existence is tested first.
    const bool speaking = HasSharedSpeechHandler() && GetSharedSpeechHandler().IsBusy();
    for (const int id : {ids::RPronounceDlg::kHearWord, ids::RPronounceDlg::kHearPronunciation})
        GetButtons()[FindButtonIndex(id)].SetDimmed(speaking);
}

void RPronounceDlg::DrawContents() {
    for (const int part : {kWordPart, kPronunciationPart}) {
        // True for the box whose field has the focus: with the focus on the pronunciation, the
        // word's box compares true with false, the other false with false.
        const bool focused = (part == kWordPart) == (mFocus == mWordField.get());
        DrawRoundBox(GetPartRect(part), 12, HouseColor::kNight, focused ? HouseColor::kChosen : HouseColor::kKey,
                     focused ? 4 : 2);
    }
}

}  // namespace Tintora
