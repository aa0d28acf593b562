#pragma once

#include <memory>

#include "Tintora/Sources/Text/spelling/SpellCheckerInterface.h"

class Hunspell;

namespace QNDXSpellChecker {

// The words of one language: Hunspell's, from $DICPATH or the system's folder, and those that the user has taught.
class Dictionary {
public:
    // Null when the language is not installed.
    static std::unique_ptr<Dictionary> Open(std::string_view language);
    ~Dictionary();

    bool Knows(std::u16string_view word) const;
    SpellWords Guesses(std::u16string_view word) const;
    enum class Learned { kForGood, kForThisRun };
    // Also for later runs, unless the list of learned words cannot be read or written.
    Learned Learn(std::u16string_view word);
    // A word learned earlier in this run, which the list may not have.
    void Accept(std::u16string_view word);

private:
    explicit Dictionary(std::unique_ptr<Hunspell> words);
    std::string Encode(std::u16string_view word) const;

    std::unique_ptr<Hunspell> mWords;
    bool mUtf8 = true;  // Otherwise Latin-1.
};

}  // namespace QNDXSpellChecker
