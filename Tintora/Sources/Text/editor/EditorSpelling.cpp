#include "Tintora/Sources/Text/editor/Editor.h"

#include "Gravix/graphics/cursors/dcCursor.h"
#include "Tintora/Sources/Text/spelling/SpellCheckerBridge.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/RApplication.h"

namespace Tintora {
namespace {

constexpr int kMarkBelowBaseline = 2;

bool IsSpellingAsYouTypeOn() {
    RDisplayWindow* const window = App().getDisplayWindow();
    return window && window->IsSpellCheckingOn();
}

}  // namespace

std::vector<WordSpellInfo> Editor::CheckAllSpelling() {
    if (!mActive || !mTextObject || !IsSpellingAsYouTypeOn()) return {};
    return mSpeller.FindMarks(mBuffer, mTypingOffset);
}

std::vector<Editor::MarkLine> Editor::WordSpellGeometry(const WordSpellInfo& mark) const {
    std::vector<MarkLine> lines;
    for (int line = mLayout.LineOfOffset(mark.start); line <= mLayout.LineOfOffset(mark.end - 1); ++line) {
        lines.push_back({TextLeft() + mLayout.OffsetToCursorPosition(line, mark.start),
                         TextLeft() + mLayout.OffsetToCursorPosition(line, mark.end),
                         mFrame.top + mLines[line].baseline + kMarkBelowBaseline});
    }
    return lines;
}

void Editor::DrawSpellingMarks(const Rect& clip) {
    for (const WordSpellInfo& mark : CheckAllSpelling()) {
        for (const MarkLine& line : WordSpellGeometry(mark))
            ChSpAsYouType::DrawMark(line.left, line.right, line.y, clip);
    }
}

bool Editor::ReplaceWord(Selection word, std::u16string_view replacement) {
    if (word.start < 0 || word.start > word.end || word.end > GetLength()) return false;
    Select(word.start, word.end);
    if (Accepts(replacement)) {
        BeginUndoStep(EditorMessage::kUndoTyping);
        InsertText(replacement);
        if (GrowFrameForText()) return true;
        Restore(*mUndoRecord);
    }
    Beep();
    return false;
}

SpellingCommand Editor::SpellingMenu(Point point) {
    if (!mActive) return SpellingCommand::kNone;
    mFrameGrew = false;
    const int offset = OffsetAtPoint(point);
    const bool inSeveralWords = mInsertionPoint.mSelStart <= offset && offset <= mInsertionPoint.mSelEnd &&
                                CopySelectionChars().find_first_of(u" \r") != std::u16string::npos;
    if (!inSeveralWords) {
        const Selection word = WordBoundsAt(offset);
        Select(word.start, word.end);
    }
    vdUpdateScreen();

    const std::u16string text = CopySelectionChars();
    const auto [command, guess] =
        mSpeller.ShowContextMenu(App().LayoutToGlobalPoint(point), text, IsSpellingAsYouTypeOn());
    dcRefreshCursor();
    switch (command) {
        case SpellingCommand::kReplace:
            ReplaceWord(GetSelection(), guess);
            break;
        case SpellingCommand::kIgnore:
            SpellCheckerBridge::Shared().IgnoreWord(text);
            break;
        case SpellingCommand::kLearn:
            SpellCheckerBridge::Shared().LearnWord(text);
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
            App().getDisplayWindow()->SetSpellCheckingOn(!IsSpellingAsYouTypeOn());
            break;
        case SpellingCommand::kNone:
        case SpellingCommand::kCheckSpelling:
            break;
    }
    Invalidate();
    return command;
}

}  // namespace Tintora
