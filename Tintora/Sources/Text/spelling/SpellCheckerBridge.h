#pragma once

#include <filesystem>
#include <optional>

#include "Tintora/Sources/Text/spelling/SpellCheckerInterface.h"
#include "platform/system/Bundle.h"

namespace Tintora {

// The way to the spell-checker plug-in, which is loaded at the first request. While it is missing, each call tries
// again and finds nothing misspelled.
class SpellCheckerBridge {
public:
    // The one that the whole program uses, so that a word ignored once is ignored everywhere.
    static SpellCheckerBridge& Shared();
    explicit SpellCheckerBridge(std::filesystem::path bundle) : mBundle(std::move(bundle)) {}

    bool Bind();

    SpellRange CheckSpellingOfString(std::u16string_view text, std::uint32_t start);
    // Passes over ignored words.
    SpellRange CheckSpellingOfStringWithOptions(std::u16string_view text, std::uint32_t start,
                                                std::string_view language = {}, bool wrap = false,
                                                std::int32_t* wordCount = nullptr);
    SpellWords GuessesForWord(std::u16string_view word);
    void IgnoreWord(std::u16string_view word);
    bool IsLearnWordAvailable();
    void LearnWord(std::u16string_view word);
    // Changes whenever earlier answers may no longer hold.
    int GetRevision() const { return mRevision; }

private:
    static std::optional<platform::Bundle> LoadSpellCheckerBundle(const std::filesystem::path& bundle);
    // One attempt: false leaves the bridge unbound, and the next call tries again.
    bool BindSpellChecker();

    std::filesystem::path mBundle;
    bool mBound = false;
    std::int32_t mDocumentTag = 0;
    int mRevision = 0;
    decltype(::CheckSpellingOfString)* mCheck = nullptr;
    decltype(::CheckSpellingOfStringWithOptions)* mCheckWithOptions = nullptr;
    decltype(::GuessesForWord)* mGuesses = nullptr;
    decltype(::IgnoreWord)* mIgnore = nullptr;
    decltype(::IsLearnWordAvailable)* mCanLearn = nullptr;
    decltype(::LearnWord)* mLearn = nullptr;
};

}  // namespace Tintora
