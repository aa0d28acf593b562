/*
 * Keeps the spelling marks in step with the text and runs the spelling context menu. The code here
 * finds the words and works out where their marks go; mSpeller checks them and holds the marks.
 * CheckAllSpelling starts afresh, RecheckWordsAtCaret checks a word or two, and
 * UpdateSpellingMarks moves or drops marks without checking a word. Mark places come from mLayout
 * and mLines, so the text must be laid out before any of these run.
 */
#include "Tintora/Sources/Text/editor/Editor.h"

#include "Gravix/graphics/cursors/dcCursor.h"
#include "Tintora/Sources/Interface/widgets/UEditKeyFilters.h"
#include "Tintora/Sources/Text/spelling/SpellCheckerBridge.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {
namespace {

// Punctuation within a word does not split it: "well-known" is checked as one word.
constexpr std::u16string_view kWordSeparators = u" \r";
constexpr std::u16string_view kTrailingPunctuation = u",.<>/?:;|§±!@£$%^&*)]}+#~";
constexpr int kMarkBelowBaseline = 2;

bool IsWordSeparator(char16_t character) {
    return kWordSeparators.find(character) != kWordSeparators.npos;
}

}  // namespace

void Editor::SetTextObjectMode(bool textObject) {
    mTextObject = textObject;
    if (const Menus* menus = Menus::Find()) SetSpellingAsYouType(menus->IsSpellCheckingOn(), false);
}

void Editor::SetSpellingAsYouType(bool on, bool redraw) {
    // Must come before the check, since CheckWordsIn does nothing while the speller is off.
    mSpeller.SetEnabled(on);
    mSpeller.EnsureSpellChecker();
    if (on)
        CheckAllSpelling(true);
    else
        (void)mSpeller.ClearMarks();
    if (redraw) Invalidate();
}

// Offsets outside the text are clamped into it. Between two separators the word is empty: offset 4
// in "one  two" gives 4 to 4.
Editor::Selection Editor::SpellingWordAt(int offset) const {
    Selection word{std::clamp(offset, 0, GetLength()), 0};
    while (word.start > 0 && !IsWordSeparator(mBuffer[word.start - 1])) --word.start;
    word.end = word.start;
    while (word.end < GetLength() && !IsWordSeparator(mBuffer[word.end])) ++word.end;
    return word;
}

Editor::SpellGeometry Editor::WordSpellGeometry(Selection word) const {
    const std::u16string_view chars = std::u16string_view(mBuffer).substr(word.start, word.Length());
    // For "done.)" starting at 10, the last character kept is at index 3, so the end becomes 14.
    // If all is punctuation, npos + 1 wraps to 0 and the word is empty.
    word.end = word.start + static_cast<int>(chars.find_last_not_of(kTrailingPunctuation) + 1);
    SpellGeometry geometry{word};
    if (word.IsCaret() || mLines.empty()) return geometry;
    const int first = mLayout.LineOfOffset(word.start);
    // The last character's line, not that of the end offset, which at a line break may already
    // belong to the next line.
    const int last = mLayout.LineOfOffset(word.end - 1);
    geometry.left = TextLeft() + mLayout.OffsetToCursorPosition(first, word.start);
    geometry.right = TextLeft() + mLayout.OffsetToCursorPosition(last, word.end);
    // A word broken over lines gets a height for each; left belongs to the first line and right to
    // the last.
    for (int line = first; line <= last; ++line)
        geometry.lineYs.push_back(mFrame.top + mLines[line].baseline + kMarkBelowBaseline);
    return geometry;
}

// Text and offsets both come from the trimmed word, so trailing punctuation is neither checked nor
// marked.
void Editor::CheckSpellingOf(Selection word, int caretOffset) {
    const SpellGeometry place = WordSpellGeometry(word);
    (void)mSpeller.CheckWord(std::u16string_view(mBuffer).substr(place.word.start, place.word.Length()),
                             place.word.start, place.word.end, place.left, place.right, place.lineYs, caretOffset);
}

// Going on from word.end + 1 steps over one separator; runs of separators give empty words that
// still move the walk on. A skippedStart of -1 matches no word.
void Editor::CheckWordsIn(Selection range, int skippedStart) {
    if (!mSpeller.IsEnabled()) return;
    for (Selection word = SpellingWordAt(range.start); word.start <= range.end && word.start < GetLength();
         word = SpellingWordAt(word.end + 1)) {
        if (word.start != skippedStart) CheckSpellingOf(word, mInsertionPoint.mSelStart);
        // SpellingWordAt clamps to the text's end, so without this the last word would be found
        // again for ever.
        if (word.end >= GetLength()) break;
    }
}

void Editor::CheckAllSpelling(bool skipCaretWord) {
    (void)mSpeller.ClearMarks();
    // Noted so that RecheckWordsAtCaret can tell when the marks are out of date.
    mSpellingRevision = SpellCheckerBridge::Shared().GetRevision();
    // A caret just after a word counts as in it.
    CheckWordsIn({0, GetLength()}, skipCaretWord ? SpellingWordAt(mInsertionPoint.mSelStart).start : -1);
}

void Editor::RecheckWordsAtCaret(bool invalidate) {
    if (!mSpeller.IsEnabled()) return;
    // Words may have been learnt or ignored since, here or in another text or the spelling window.
    if (mSpellingRevision != SpellCheckerBridge::Shared().GetRevision()) {
        CheckAllSpelling(true);
        if (invalidate) Invalidate();
        return;
    }
    Bytes before;
    // The marks are compared in their saved form before and after, so the text is redrawn only if
    // a mark changed.
    if (invalidate) (void)SaveSpellingMarks(before);
    const int caret = mInsertionPoint.mSelStart;
    // Starts from the speller's last check, not from the caret, which may have left that word.
    const Selection left = SpellingWordAt(mSpeller.GetLastCheckOffset());
    CheckSpellingOf(left, caret);
    // The next word too, since a typed space can split one word into two.
    if (left.end < GetLength()) CheckSpellingOf(SpellingWordAt(left.end + 1), caret);
    if (!invalidate) return;
    Bytes after;
    (void)SaveSpellingMarks(after);
    if (after != before) Invalidate();
}

// Marks hold offsets from before the edit, as do editStart and editEnd. When 5 to 8 is replaced by
// one character, delta is -2: a mark at 2 to 5 touches the edit and goes, one at 9 to 12 moves to
// 7 to 10. With zeros and removeInside false, marks are only placed anew.
void Editor::UpdateSpellingMarks(int delta, int editStart, bool removeInside, int editEnd, bool redraw) {
    if (!mSpeller.IsEnabled()) return;
    // Marks count from 1. After a removal the next mark takes over the index, so only the paths
    // that keep a mark advance it.
    for (int index = 1; WordSpellInfo* mark = mSpeller.GetNthWord(index);) {
        // A word that the edit touched, even at one of its ends, has become another word.
        if (removeInside && mark->mStart <= editEnd && mark->mEnd >= editStart) {
            (void)mSpeller.RemoveWordAt(mark->mStart);
            continue;
        }
        if (mark->mStart >= editStart) {
            mark->mStart += delta;
            mark->mEnd += delta;
        }
        if (mark->mEnd > GetLength()) {
            (void)mSpeller.RemoveWordAt(mark->mStart);
            continue;
        }
        // An edit leaves most lines as they were, and their marks with them, which keeps typing quick.
        const auto kept = [&](int line) { return line < std::ssize(mLinesKept) && mLinesKept[line]; };
        // The lookup needs the shifted offsets, because the layout is already that of the new
        // text.
        if (removeInside && kept(mLayout.LineOfOffset(mark->mStart)) && kept(mLayout.LineOfOffset(mark->mEnd - 1))) {
            ++index;
            continue;
        }
        const SpellGeometry place = WordSpellGeometry({mark->mStart, mark->mEnd});
        mark->UpdatePosition(mark->mStart, mark->mEnd, place.left, place.right, place.lineYs, mFrame);
        ++index;
    }
    if (redraw) Invalidate();
}

Status Editor::RestoreSpellingMarks(ByteSpan handle) {
    const Status status = mSpeller.RestoreMarks(handle);
    // Shifts nothing, but drops marks that run past the text and places the rest by the present
    // layout.
    UpdateSpellingMarks(0, 0, false, 0, false);
    return status;
}

// A bad range fails silently and leaves the selection alone; refused characters or a text that
// cannot fit beep.
bool Editor::ReplaceWord(Selection word, std::u16string_view replacement) {
    if (word.start < 0 || word.start > word.end || word.end > GetLength()) return false;
    Select(word.start, word.end);
    if (Accepts(replacement)) {
        // Taken after the word is selected, so both undo and the fallback below bring the word
        // back selected.
        Snapshot before = TakeSnapshot();
        InsertText(replacement);
        if (GrowFrameForText()) {
            RegisterUndoStep(EditorMessage::kUndoTyping, std::move(before));
            return true;
        }
        Restore(std::move(before));
    }
    Beep();
    return false;
}

SpellingCommand Editor::SpellingMenu(Point point) {
    if (!mActive) return SpellingCommand::kNone;
    mFrameGrew = false;
    const int offset = OffsetAtPoint(point);
    // A click inside a selection that holds a space or return keeps it, so the command applies to
    // all of it; otherwise the word under the click is selected.
    const bool inSeveralWords = mInsertionPoint.mSelStart <= offset && offset <= mInsertionPoint.mSelEnd &&
                                CopySelectionChars().find_first_of(kWordSeparators) != std::u16string::npos;
    if (!inSeveralWords) {
        const Selection word = WordBoundsAt(offset);
        Select(word.start, word.end);
    }
    // Brings the marks up to date and on screen before the menu opens over them.
    RecheckWordsAtCaret(true);
    vdUpdateScreen();

    const std::u16string text = CopySelectionChars();
    const auto [command, guess] = mSpeller.ShowContextMenu(RSmartLayout::GetCurrent().LayoutToWindow(point), text);
    dcRefreshCursor();
    switch (command) {
        case SpellingCommand::kReplace:
            ReplaceWord(GetSelection(), guess);
            break;
        case SpellingCommand::kIgnore:
            // The check that follows shows whether the word took.
            (void)mSpeller.IgnoreWord(text);
            // False, so that the word at the caret, which is usually the one just ignored, is
            // checked as well.
            CheckAllSpelling(false);
            break;
        case SpellingCommand::kLearn:
            // The check that follows shows whether the word took.
            (void)mSpeller.LearnWord(text);
            CheckAllSpelling(false);
            break;
        case SpellingCommand::kCut:
            Cut();
            break;
        case SpellingCommand::kCopy:
            Copy();
            break;
        case SpellingCommand::kPaste:
            Paste();
            break;
        case SpellingCommand::kToggleAsYouType:
            if (Menus* menus = Menus::Find()) menus->SetSpellCheckingOn(!menus->IsSpellCheckingOn());
            break;
        // Nothing to do here; the caller learns of the choice from the returned command.
        case SpellingCommand::kNone:
        case SpellingCommand::kCheckSpelling:
            break;
    }
    Invalidate();
    return command;
}

}  // namespace Tintora
