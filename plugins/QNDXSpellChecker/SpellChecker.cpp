// The bundle's exported functions. Without a dictionary no word is misspelled.

#include <algorithm>
#include <map>

#include "platform/base/Immortal.h"
#include "platform/base/TextBoundaries.h"
#include "platform/system/HeldWhileUsed.h"
#include "platform/system/Memory.h"
#include "plugins/QNDXSpellChecker/Dictionary.h"

namespace {

using QNDXSpellChecker::Dictionary;

constexpr std::int32_t kNoDocument = 0;

// The dictionaries go while no use of them lives (Dictionaries below); the rest stays for the life of the program.
struct State {
    std::string language = "en_US";
    std::map<std::string, std::unique_ptr<Dictionary>> dictionaries;
    // Of each language, what was learned but could not be kept in the list of learned words.
    std::map<std::string, SpellWords> learnedForThisRun;
    std::map<std::int32_t, SpellWords> ignoredWords;
    std::int32_t lastTag = kNoDocument;
};

State& TheState() {
    return platform::Immortal<State>();
}

// Only while a use of Dictionaries() lives.
Dictionary* FindDictionary(std::string_view language = {}) {
    const auto [entry, isNew] =
        TheState().dictionaries.try_emplace(language.empty() ? TheState().language : std::string(language));
    if (isNew && (entry->second = Dictionary::Open(entry->first)))
        for (const std::u16string& word : TheState().learnedForThisRun[entry->first]) entry->second->Accept(word);
    return entry->second.get();
}

// A dictionary holds some 7.5 MiB, which the first word checked after a quiet while reads again in some 35 ms.
platform::HeldWhileUsed& Dictionaries() {
    static platform::HeldWhileUsed& dictionaries = *new platform::HeldWhileUsed(
        kSpellingKeptIdle,
        [] {
            (void)FindDictionary();
            return true;
        },
        [] {
            TheState().dictionaries.clear();
            // What the program allocated since lies above them, and a quiet program does not give free memory back.
            platform::ReturnFreeMemory();
        });
    return dictionaries;
}

// An apostrophe belongs to a word only between two letters.
bool IsInWord(std::u16string_view text, std::size_t index) {
    if (platform::IsLetterOrDigit(text[index])) return true;
    return (text[index] == u'\'' || text[index] == u'’') && index > 0 && index + 1 < text.size() &&
           platform::IsLetterOrDigit(text[index - 1]) && platform::IsLetterOrDigit(text[index + 1]);
}

// The first word that begins at or after `start`.
SpellRange NextWord(std::u16string_view text, std::uint32_t start) {
    while (start < text.size() && (!IsInWord(text, start) || (start > 0 && IsInWord(text, start - 1)))) ++start;
    std::uint32_t end = start;
    while (end < text.size() && IsInWord(text, end)) ++end;
    return {start, end - start};
}

bool IsMisspelled(std::u16string_view word, const Dictionary* dictionary, const SpellWords& ignored) {
    const bool hasDigit = word.find_first_of(u"0123456789") != word.npos;
    return dictionary && !hasDigit && std::ranges::find(ignored, word) == ignored.end() && !dictionary->Knows(word);
}

}  // namespace

void InitializeCocoa() {
    const platform::HeldWhileUsed::Use dictionaries(Dictionaries());
}

std::int32_t UniqueSpellDocumentTag() {
    return ++TheState().lastTag;
}

void CloseSpellDocumentWithTag(std::int32_t tag) {
    TheState().ignoredWords.erase(tag);
}

void IgnoreWord(std::u16string_view word, std::int32_t tag) {
    SpellWords& ignored = TheState().ignoredWords[tag];
    if (std::ranges::find(ignored, word) == ignored.end()) ignored.emplace_back(word);
}

void SetIgnoredWords(const SpellWords* words, std::int32_t tag) {
    TheState().ignoredWords[tag] = *words;
}

void CopyIgnoredWordsInSpellDocumentWithTag(std::int32_t tag, SpellWords* words) {
    *words = TheState().ignoredWords[tag];
}

SpellRange CheckSpellingOfString(std::u16string_view text, std::uint32_t start) {
    return CheckSpellingOfStringWithOptions(text, start, {}, false, kNoDocument, nullptr);
}

SpellRange CheckSpellingOfStringWithOptions(std::u16string_view text, std::uint32_t start, std::string_view language,
                                            bool wrap, std::int32_t tag, std::int32_t* wordCount) {
    const platform::HeldWhileUsed::Use dictionaries(Dictionaries());
    const Dictionary* const dictionary = FindDictionary(language);
    const SpellWords& ignored = TheState().ignoredWords[tag];
    std::int32_t checked = 0;
    const auto search = [&](std::uint32_t from, std::size_t to) {
        for (SpellRange word = NextWord(text, from); word.length > 0 && word.location < to;
             word = NextWord(text, word.location + word.length)) {
            ++checked;
            if (IsMisspelled(text.substr(word.location, word.length), dictionary, ignored)) return word;
        }
        return SpellRange{};
    };
    SpellRange found = search(start, text.size());
    if (found.length == 0 && wrap) found = search(0, start);
    if (wordCount) *wordCount = checked;
    return found;
}

std::int32_t CountWordsInString(std::u16string_view text, std::string_view) {
    std::int32_t count = 0;
    for (SpellRange word = NextWord(text, 0); word.length > 0; word = NextWord(text, word.location + word.length))
        ++count;
    return count;
}

void GuessesForWord(std::u16string_view word, SpellWords* guesses) {
    const platform::HeldWhileUsed::Use dictionaries(Dictionaries());
    *guesses = FindDictionary() ? FindDictionary()->Guesses(word) : SpellWords();
}

bool IsLearnWordAvailable() {
    const platform::HeldWhileUsed::Use dictionaries(Dictionaries());
    return FindDictionary() != nullptr;
}

void LearnWord(std::u16string_view word) {
    const platform::HeldWhileUsed::Use dictionaries(Dictionaries());
    Dictionary* const dictionary = FindDictionary();
    if (dictionary && dictionary->Learn(word) == Dictionary::Learned::kForThisRun)
        TheState().learnedForThisRun[TheState().language].emplace_back(word);
}

void CopyCurrentLanguage(std::string* language) {
    *language = TheState().language;
}

bool SetCurrentLanguage(std::string_view language) {
    const platform::HeldWhileUsed::Use dictionaries(Dictionaries());
    if (language.empty() || !FindDictionary(language)) return false;
    TheState().language = language;
    return true;
}

bool AreDictionariesOpen() {
    return Dictionaries().Holds();
}
