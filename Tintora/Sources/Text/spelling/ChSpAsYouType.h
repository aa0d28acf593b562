#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Gravix/BasicTypes.h"

namespace Tintora {

// One misspelled word, as offsets in the editor's text.
struct WordSpellInfo {
    int start = 0;
    int end = 0;

    friend bool operator==(WordSpellInfo, WordSpellInfo) = default;
};

enum class SpellingCommand { kNone, kReplace, kIgnore, kLearn, kCut, kCopy, kPaste, kCheckSpelling, kToggleAsYouType };

// Spelling as you type, for one editor. The marks are worked out from the text whenever they are wanted, so no edit or
// undo can leave one behind; remembering each word's verdict makes that cheap.
class ChSpAsYouType {
public:
    struct MenuChoice {
        SpellingCommand command = SpellingCommand::kNone;
        std::u16string replacement;
    };

    // In the text's order. A word that touches `typingOffset` is unfinished, and is not judged.
    std::vector<WordSpellInfo> FindMarks(std::u16string_view text, std::optional<int> typingOffset);
    // Offers the guesses for `text` and the spelling commands, at a global point.
    MenuChoice ShowContextMenu(Point where, std::u16string_view text, bool asYouTypeIsOn);
    // A dotted line from `left` to `right`, into the current port.
    static void DrawMark(int left, int right, int y, const Rect& clip);

private:
    bool CheckWord(std::u16string_view word);

    std::map<std::u16string, bool, std::less<>> mVerdicts;
    int mRevision = 0;
    // The last answer of FindMarks, which every drawing of the editor asks for.
    std::u16string mMarkedText;
    std::optional<int> mMarkedTypingOffset;
    std::vector<WordSpellInfo> mMarks;
};

}  // namespace Tintora
