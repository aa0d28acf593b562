/*
 * Carries out cut, copy, paste and undo for the text editor, and moves styled text to and from the
 * clipboard. Cut and Paste take a snapshot of the text, styles, selection and spelling marks
 * before they change anything. That snapshot becomes the undo record, or puts the text back when a
 * paste does not fit its frame. The editor holds a single record, and undoing swaps it with the
 * present state, so that the same record then serves to redo. The undo manager is handed the
 * editor, the action and a function that clears the record.
 */
#include "Tintora/Sources/Text/editor/Editor.h"

#include "Tintora/Sources/Text/spelling/SpellCheckerBridge.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "platform/windows/Clipboard.h"

namespace Tintora {
namespace {

// Beside the text that any program can paste: the text as UTF-8, its runs as a style table, and the classic pair.
constexpr FourCC kOwnTextFlavor = "CIFT"_cc;
constexpr FourCC kStyleRunsFlavor = "ustl"_cc;
constexpr FourCC kClassicTextFlavor = "TEXT"_cc;
constexpr FourCC kClassicStylesFlavor = "styl"_cc;

// Script conversion comes last, once there is no Unicode text and the classic bytes do not decode
// as UTF-8. The result is empty when nothing can be read, which Paste takes as nothing to do.
std::u16string ReadScrapText() {
    if (std::optional<std::u16string> text = platform::GetClipboardText()) return *text;
    const Bytes bytes = platform::GetClipboardFlavor(kClassicTextFlavor).value_or(Bytes{});
    if (auto text = platform::DecodeText(AsText(bytes), platform::TextEncoding::kUtf8)) return *text;
    return Editor::ConvertScriptText(AsText(bytes)).value_or(u"");
}

}  // namespace

// The classic styles are asked for only when the own table is absent. A table that is there but
// cannot be read gives no styles, and the paste goes on as plain text.
std::optional<MultiStyleStorage> Editor::ReadScrapStyles(int textLength) {
    const std::optional<Bytes> table = platform::GetClipboardFlavor(kStyleRunsFlavor);
    std::optional<MultiStyleStorage> runs = table ? TableToStyleRuns(*table, textLength) : std::nullopt;
    if (const auto classic = table ? std::nullopt : platform::GetClipboardFlavor(kClassicStylesFlavor))
        runs = ReadStyleScrap(*classic, textLength);
    if (runs) runs->ReplaceMissingFonts();
    return runs;
}

void Editor::PutScrapStyles(const MultiStyleStorage& runs) {
    platform::PutClipboardFlavor(kStyleRunsFlavor, StyleRunsToTable(runs));
}

void Editor::HandleMessage(const zfMessage& message, MessageWord) {
    if (message.code == WindowMessage::kModalStateChanged) return UpdateActiveState();
    switch (message.code.As<EditorMessage>()) {
        case EditorMessage::kCut:
            Cut();
            break;
        case EditorMessage::kCopy:
            Copy();
            break;
        case EditorMessage::kPaste:
            Paste();
            break;
        case EditorMessage::kUndoTyping:
            // The record now holds the state to redo, so StartsTypingStep must open a new step for
            // the next letter instead of letting it join this one.
            mTypingUndone = true;
            [[fallthrough]];
        case EditorMessage::kUndoCut:
        case EditorMessage::kUndoPaste:
        case EditorMessage::kUndoStyle:
        case EditorMessage::kUndoJustification:
            SwapWithUndoRecord();
            break;
    }
}

void Editor::Copy() const {
    if (mInsertionPoint.IsCaret()) return;
    const std::u16string text = CopySelectionChars();
    // The flavors are added one by one, so the clearing has to come first. Otherwise the styles of
    // an earlier copy could stay beside the text of an editor that puts none.
    platform::ClearClipboard();
    platform::PutClipboardFlavor(kOwnTextFlavor, AsBytes(CopySelectionUTF8()));
    platform::PutClipboardText(text);
    if (!mMultiStyle) return;
    PutScrapStyles(GetStyleStorage().CopyStyleRange(mInsertionPoint.mSelStart, mInsertionPoint.Length()));
    if (const auto classic = mLayout.ExportStyledText(mInsertionPoint.mSelStart, mInsertionPoint.Length())) {
        platform::PutClipboardFlavor(kClassicTextFlavor, AsBytes(classic->text));
        platform::PutClipboardFlavor(kClassicStylesFlavor, classic->styles);
    }
}

void Editor::Cut() {
    if (mInsertionPoint.IsCaret()) return;
    // The snapshot has to be taken while the selected text is still there, before InsertText
    // replaces it with nothing.
    BeginUndoStep(EditorMessage::kUndoCut);
    Copy();
    InsertText({});
    RecheckWordsAtCaret(true);
}

bool Editor::Paste() {
    std::u16string text = ReadScrapText();
    if (text.empty()) return false;
    // One character for one, and before Accepts, so that the filter judges the text that will
    // really go in.
    if (mSingleLine) std::ranges::replace(text, u'\r', u' ');
    if (!Accepts(text)) {
        Beep();
        return false;
    }

    Snapshot before = TakeSnapshot();
    // Read before InsertText replaces the selection, since the styles and the spelling check below
    // need the place where the pasted text begins.
    const int start = mInsertionPoint.mSelStart;
    const int count = static_cast<int>(text.size());
    InsertText(text);
    if (const std::optional<MultiStyleStorage> runs = mMultiStyle ? ReadScrapStyles(count) : std::nullopt)
        ApplyPastedStyles(start, count, *runs, {.redraw = false});
    // Measured after the styles are on, because a larger font needs more height. If the frame
    // cannot grow that far, text, styles and selection all go back together.
    if (!GrowFrameForText()) {
        Restore(std::move(before));
        Beep();
        return false;
    }
    RegisterUndoStep(EditorMessage::kUndoPaste, std::move(before));
    RecheckWordsAtCaret(true);
    // The pasted words lie on the lines that the paste draws again.
    CheckWordsIn({start, start + count});
    return true;
}

Editor::Snapshot Editor::TakeSnapshot() const {
    Snapshot snapshot{mBuffer, CopyStyleRuns(), GetSelection(), mJustification, mModified};
    (void)SaveSpellingMarks(snapshot.spellingMarks);
    snapshot.spellingRevision = SpellCheckerBridge::Shared().GetRevision();
    return snapshot;
}

void Editor::Restore(Snapshot snapshot) {
    mBuffer = std::move(snapshot.text);
    // LayoutLines reads the styles and the justification, so both are put back before it runs. The
    // marks and the selection follow once the lines fit the restored text.
    mLayout.SetStyles(std::move(snapshot.runs));
    mJustification = snapshot.justification;
    mModified = snapshot.modified;
    LayoutLines();
    // Saved marks hold only for the spell checker's revision under which they were taken. After a
    // change the text is checked anew.
    if (snapshot.spellingRevision == SpellCheckerBridge::Shared().GetRevision())
        (void)RestoreSpellingMarks(snapshot.spellingMarks);
    else
        CheckAllSpelling(false);
    Select(snapshot.selection.start, snapshot.selection.end);
    UpdateTextPanel();
}

void Editor::ClearUndoRecord(CListener* editor) {
    // The cast relies on RegisterUndoStep, which registers this function together with an Editor.
    static_cast<Editor*>(editor)->mUndoRecord.reset();
}

void Editor::BeginUndoStep(EditorMessage action) {
    RegisterUndoStep(action, TakeSnapshot());
}

// After an edit that could be refused: a refusal leaves the step before it to be undone.
void Editor::RegisterUndoStep(EditorMessage action, Snapshot before) {
    // Register comes before the record is stored. If registering clears the step that it replaces,
    // and that step belongs to this same editor, the new record would be lost the other way round.
    GetUndoManager().Register(this, action, ClearUndoRecord);
    mUndoRecord = std::move(before);
    mTypingUndone = false;
}

// Typing that goes on is one step.
void Editor::BeginTypingStep(bool replacing) {
    if (StartsTypingStep(replacing)) BeginUndoStep(EditorMessage::kUndoTyping);
}

bool Editor::StartsTypingStep(bool replacing) const {
    const UndoManager& undo = GetUndoManager();
    const bool typing = undo.GetTarget() == this && MessageCode(undo.GetAction()) == EditorMessage::kUndoTyping;
    // Letters typed one after another share a step. Replacing a selection, typing after an undo,
    // or typing after a paste or in another editor starts a new one.
    return replacing || mTypingUndone || !typing;
}

// Undoes and redoes by turns.
void Editor::SwapWithUndoRecord() {
    if (!mUndoRecord) return;
    // TakeSnapshot runs before the exchange, so the record receives the state being left. Undoing
    // the typing of "cat" removes the word, and the next call brings it back.
    Restore(std::exchange(*mUndoRecord, TakeSnapshot()));
    // The owner may have stored the text since the step began.
    mModified = true;
    // A snapshot does not hold the frame, so a longer text that comes back may have to grow it
    // again.
    GrowFrameForText();
}

}  // namespace Tintora
