#pragma once

#include <span>
#include <string>
#include <vector>

#include "Gravix/BasicTypes.h"

namespace Tintora {

class SpellCheckerBridge;

// One misspelled word: where it lies in the editor's text (the end is exclusive), and where its dots go, relative to
// the editor's frame: from `mLeft` on its first line to `mRight` on its last, at one y for each of its lines.
struct WordSpellInfo {
    // The positions come in window coordinates and are kept relative to `frame`.
    WordSpellInfo(std::u16string word, int start, int end, int left, int right, std::span<const int> lineYs,
                  const Rect& frame);

    void UpdatePosition(int start, int end, int left, int right, std::span<const int> lineYs, const Rect& frame);
    // At most `ys.size()` values, with the frame's top added when a frame is given; gives how many were copied. An
    // empty `ys` gives how many there are.
    int GetUnderlineYs(std::span<int> ys, const Rect* frame = nullptr) const;

    std::u16string mWord;
    int mStart = 0;
    int mEnd = 0;
    int mLeft = 0;
    int mRight = 0;
    int mLineCount = 0;
    std::vector<int> mLineYs;
};

bool WordStartLess(const WordSpellInfo& a, const WordSpellInfo& b);

// The answers of the spelling menu, as numbers the editor acts on.
enum class SpellingCommand { kNone, kReplace, kIgnore, kLearn, kCut, kCopy, kPaste, kCheckSpelling, kToggleAsYouType };

// Spelling as you type, for one editor: the marks of its misspelled words, sorted by their start, at most one for each
// start. The editor decides which words are checked and when, and tells where they lie; this keeps the marks, draws
// their red dots and talks to the spelling checker.
class ChSpAsYouType {
public:
    struct MenuChoice {
        SpellingCommand command = SpellingCommand::kNone;
        std::u16string replacement;
    };

    // Until the spelling checker can be reached, nothing is checked, marked or offered; each call tries again.
    void EnsureSpellChecker();
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    // The editor's, whenever it changes.
    void SetFrame(const Rect& frame) { mFrame = frame; }
    // The caret offset that came with the last check.
    int GetLastCheckOffset() const { return mLastCheckOffset; }

    // Marks the word, or takes its mark away when it is right. Words of one letter are left as they are.
    [[nodiscard]] Status CheckWord(std::u16string_view chars, int start, int end, int left, int right,
                                   std::span<const int> lineYs, int caretOffset);
    [[nodiscard]] Status AddMisspelledWord(std::u16string_view chars, int start, int end, int left, int right,
                                           std::span<const int> lineYs);
    // In place of any mark at `start`.
    [[nodiscard]] Status AddWord(std::u16string word, int start, int end, int left, int right,
                                 std::span<const int> lineYs);
    // The first mark at `start`, if there is one.
    [[nodiscard]] Status RemoveWordAt(int start);
    [[nodiscard]] Status ClearMarks();
    int CountWords() const { return static_cast<int>(mWords.size()); }
    // From 1; null past the last.
    WordSpellInfo* GetNthWord(int index);
    const WordSpellInfo* GetNthWord(int index) const;
    [[nodiscard]] Status IgnoreWord(std::u16string_view chars);
    [[nodiscard]] Status LearnWord(std::u16string_view chars);

    // Into the current port: pure red, inside the frame and the canvas.
    [[nodiscard]] Status DrawMarks();
    // The guesses for `chars` and the spelling commands, at a global point.
    MenuChoice ShowContextMenu(Point where, std::u16string_view chars);

    // One big-endian record for each mark, which RestoreMarks reads back.
    [[nodiscard]] Status SaveMarks(Bytes& handle) const;
    // The positions are those of the marks when they were saved; the editor puts them right afterwards.
    [[nodiscard]] Status RestoreMarks(ByteSpan handle);

private:
    bool IsMisspelled(std::u16string_view word);

    bool mEnabled = false;
    std::vector<WordSpellInfo> mWords;
    int mLastCheckOffset = 0;
    Rect mFrame;
    SpellCheckerBridge* mSpeller = nullptr;
};

}  // namespace Tintora
