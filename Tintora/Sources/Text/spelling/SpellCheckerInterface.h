#pragma once

// What QNDXSpellChecker.bundle exports. The program finds these by name, through SpellCheckerBridge. Offsets count
// UTF-16 units; an empty language is the current one.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Of length 0 when nothing is misspelled.
struct SpellRange {
    std::uint32_t location = 0;
    std::uint32_t length = 0;
};

using SpellWords = std::vector<std::u16string>;

// The dictionaries are read at a use and given back once none has been checked, guessed at or taught for this long; the
// words ignored in each document and the words learned stay.
inline constexpr std::chrono::seconds kSpellingKeptIdle{20};

#pragma GCC visibility push(default)
extern "C" {

// Before any other call.
void InitializeCocoa();

// Words are ignored document by document.
std::int32_t UniqueSpellDocumentTag();
void CloseSpellDocumentWithTag(std::int32_t tag);
void IgnoreWord(std::u16string_view word, std::int32_t tag);
void SetIgnoredWords(const SpellWords* words, std::int32_t tag);
void CopyIgnoredWordsInSpellDocumentWithTag(std::int32_t tag, SpellWords* words);

// The first misspelled word at or after `start`.
SpellRange CheckSpellingOfString(std::u16string_view text, std::uint32_t start);
SpellRange CheckSpellingOfStringWithOptions(std::u16string_view text, std::uint32_t start, std::string_view language,
                                            bool wrap, std::int32_t tag, std::int32_t* wordCount);
std::int32_t CountWordsInString(std::u16string_view text, std::string_view language);
void GuessesForWord(std::u16string_view word, SpellWords* guesses);

bool IsLearnWordAvailable();
void LearnWord(std::u16string_view word);

void CopyCurrentLanguage(std::string* language);
bool SetCurrentLanguage(std::string_view language);

// Whether the dictionaries are held now: from a use until the quiet while after it is over.
bool AreDictionariesOpen();
}
#pragma GCC visibility pop
