#include "Tintora/Sources/Text/spelling/ChSpAsYouType.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Text/spelling/SpellCheckerBridge.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/window/MenuItems.h"
#include "platform/base/TextEncoding.h"
#include "platform/windows/Menu.h"

namespace Tintora {
namespace {

constexpr std::u16string_view kSeparators = u" \r";
constexpr std::u16string_view kTrailingPunctuation = u",.<>/?:;|§±!@£$%^&*)]}+#~";
constexpr dcColor kMarkColor{255, 0, 0};
constexpr int kDotSize = 2;
constexpr int kDotSpacing = 4;

struct FixedItem {
    const char* key = nullptr;  // Null for a separator.
    SpellingCommand command = SpellingCommand::kNone;
};
constexpr FixedItem kFixedItems[] = {
    {"IgnoreItem", SpellingCommand::kIgnore},
    {"LearnItem", SpellingCommand::kLearn},
    {},
    {"CutItem", SpellingCommand::kCut},
    {"CopyItem", SpellingCommand::kCopy},
    {"PasteItem", SpellingCommand::kPaste},
    {},
    {"CheckItem", SpellingCommand::kCheckSpelling},
    {"AsYouTypeItem", SpellingCommand::kToggleAsYouType},
};

}  // namespace

// True when the word is right. Single letters always are.
bool ChSpAsYouType::CheckWord(std::u16string_view word) {
    if (word.size() < 2) return true;
    SpellCheckerBridge& speller = SpellCheckerBridge::Shared();
    if (std::exchange(mRevision, speller.GetRevision()) != speller.GetRevision()) mVerdicts.clear();
    if (const auto known = mVerdicts.find(word); known != mVerdicts.end()) return known->second;
    return mVerdicts[std::u16string(word)] = speller.CheckSpellingOfStringWithOptions(word, 0).length == 0;
}

std::vector<WordSpellInfo> ChSpAsYouType::FindMarks(std::u16string_view text, std::optional<int> typingOffset) {
    std::vector<WordSpellInfo> marks;
    if (text.empty() || !SpellCheckerBridge::Shared().Bind()) return marks;
    const bool learnt = mRevision != SpellCheckerBridge::Shared().GetRevision();
    if (!learnt && text == mMarkedText && typingOffset == mMarkedTypingOffset) return mMarks;
    for (std::size_t start = 0, next = 0; start < text.size(); start = next + 1) {
        next = std::min(text.find_first_of(kSeparators, start), text.size());
        std::u16string_view word = text.substr(start, next - start);
        word = word.substr(0, word.find_last_not_of(kTrailingPunctuation) + 1);
        const WordSpellInfo mark{static_cast<int>(start), static_cast<int>(start + word.size())};
        const bool unfinished = typingOffset && mark.start < *typingOffset && *typingOffset <= mark.end;
        if (!unfinished && !CheckWord(word)) marks.push_back(mark);
    }
    mMarkedText = text;
    mMarkedTypingOffset = typingOffset;
    mMarks = marks;
    return marks;
}

ChSpAsYouType::MenuChoice ChSpAsYouType::ShowContextMenu(Point where, std::u16string_view text, bool asYouTypeIsOn) {
    if (!SpellCheckerBridge::Shared().Bind()) return {};
    const bool misspelled = text.find_first_of(kSeparators) == text.npos && !CheckWord(text);
    const SpellWords guesses = misspelled ? SpellCheckerBridge::Shared().GuessesForWord(text) : SpellWords();

    platform::Menu menu(kSpellingMenu, "");
    for (const std::u16string& guess : guesses) menu.items.push_back({.text = platform::ToUtf8(guess), .bold = true});
    if (!guesses.empty()) menu.items.push_back({.text = "-"});
    const int firstFixedItem = static_cast<int>(menu.items.size());
    for (const auto& [key, command] : kFixedItems) {
        menu.items.push_back(
            {.text = key ? GetLocalizedString("SpellStrings", key).bytes() : "-",
             .enabled = misspelled || (command != SpellingCommand::kIgnore && command != SpellingCommand::kLearn),
             .checked = command == SpellingCommand::kToggleAsYouType && asYouTypeIsOn});
    }

    const int index = platform::TrackPopUpMenu(menu, where).item - 1;
    if (index >= firstFixedItem) return {kFixedItems[index - firstFixedItem].command, {}};
    if (index >= 0 && index < std::ssize(guesses)) return {SpellingCommand::kReplace, guesses[index]};
    return {};
}

void ChSpAsYouType::DrawMark(int left, int right, int y, const Rect& clip) {
    for (int x = left; x < right; x += kDotSpacing)
        dcPaintRect(Rect::At({x, y}, {kDotSize, kDotSize}).Intersection(clip), kMarkColor);
}

}  // namespace Tintora
