/*
 * Loads the spell-checker plug-in on demand and passes requests on to the functions found in it by
 * name. Each request goes through Bind first, which tries to load until one attempt succeeds and
 * from then on only reports it. The pointers found stay in the bridge, and a request whose pointer
 * is null gives an empty answer instead of a call.
 */
#include "Tintora/Sources/Text/spelling/SpellCheckerBridge.h"

#include "platform/system/Bundle.h"

namespace Tintora {
namespace {

template <typename Function>
void Find(const platform::Bundle& bundle, const char* name, Function*& function) {
    function = bundle.FindFunction<Function>(name);
}

}  // namespace

SpellCheckerBridge& SpellCheckerBridge::Shared() {
    static SpellCheckerBridge bridge(platform::Bundle::PlugInsFolder() / "QNDXSpellChecker.bundle");
    return bridge;
}

bool SpellCheckerBridge::Bind() {
    if (!mBound) mBound = BindSpellChecker();
    return mBound;
}

// Null while the plug-in is missing or cannot be loaded.
std::optional<platform::Bundle> SpellCheckerBridge::LoadSpellCheckerBundle(const std::filesystem::path& bundle) {
    return platform::Bundle::Open(bundle);
}

bool SpellCheckerBridge::BindSpellChecker() {
    const std::optional<platform::Bundle> bundle = LoadSpellCheckerBundle(mBundle);
    auto* const initialize = bundle ? bundle->FindFunction<decltype(InitializeCocoa)>("InitializeCocoa") : nullptr;
    // InitializeCocoa must run before anything else in the plug-in, so without it no pointer is
    // taken and mBound stays false.
    if (!initialize) return false;
    initialize();
    if (auto* makeTag = bundle->FindFunction<decltype(UniqueSpellDocumentTag)>("UniqueSpellDocumentTag"))
        mDocumentTag = makeTag();
    Find(*bundle, "CheckSpellingOfString", mCheck);
    Find(*bundle, "CheckSpellingOfStringWithOptions", mCheckWithOptions);
    Find(*bundle, "GuessesForWord", mGuesses);
    Find(*bundle, "IgnoreWord", mIgnore);
    Find(*bundle, "IsLearnWordAvailable", mCanLearn);
    Find(*bundle, "LearnWord", mLearn);
    return true;
}

SpellRange SpellCheckerBridge::CheckSpellingOfString(std::u16string_view text, std::uint32_t start) {
    return Bind() && mCheck ? mCheck(text, start) : SpellRange{};
}

SpellRange SpellCheckerBridge::CheckSpellingOfStringWithOptions(std::u16string_view text, std::uint32_t start,
                                                                std::string_view language, bool wrap,
                                                                std::int32_t* wordCount) {
    // Set before the early return, so that the caller gets a count of 0 even when no checker
    // answers.
    if (wordCount) *wordCount = 0;
    if (!Bind() || !mCheckWithOptions) return {};
    return mCheckWithOptions(text, start, language, wrap, mDocumentTag, wordCount);
}

SpellWords SpellCheckerBridge::GuessesForWord(std::u16string_view word) {
    SpellWords guesses;
    if (Bind() && mGuesses) mGuesses(word, &guesses);
    return guesses;
}

void SpellCheckerBridge::IgnoreWord(std::u16string_view word) {
    if (Bind() && mIgnore) mIgnore(word, mDocumentTag);
    // This goes up even when nothing was bound, so a new revision does not prove that the word was
    // taken.
    ++mRevision;
}

bool SpellCheckerBridge::IsLearnWordAvailable() {
    return Bind() && mCanLearn && mCanLearn();
}

void SpellCheckerBridge::LearnWord(std::u16string_view word) {
    // IsLearnWordAvailable binds first, so mLearn must be tested after it.
    if (IsLearnWordAvailable() && mLearn) mLearn(word);
    ++mRevision;
}

}  // namespace Tintora
