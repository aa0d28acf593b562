#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Tintora/Sources/Text/spelling/SpellCheckerBridge.h"
#include "platform/files/Folders.h"
#include "platform/system/Clock.h"
#include "platform/system/Memory.h"
#include "tests/support/Folders.h"
#include "tests/support/HeapGrowth.h"

namespace Tintora {
namespace {

using namespace std::chrono_literals;

bool DictionariesOpen() {
    static auto* const open = platform::Bundle::Open(platform::Bundle::PlugInsFolder() / "QNDXSpellChecker.bundle")
                                  ->FindFunction<decltype(AreDictionariesOpen)>("AreDictionariesOpen");
    return open();
}

// The kilobytes of the heaps and of the other memory that no file backs, as the system counts them.
std::size_t ResidentAnonymousKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("RssAnon:")) return std::stoul(line.substr(8));
    return 0;
}

bool GivenBackWithin(std::chrono::milliseconds patience) {
    for (auto waited = 0ms; DictionariesOpen() && waited < patience; waited += 10ms) std::this_thread::sleep_for(10ms);
    return !DictionariesOpen();
}

// What the checker says of a text: each misspelt word found from the start on, and the guesses for each.
struct Answers {
    std::vector<std::u16string> misspelt;
    std::vector<SpellWords> guesses;
};

Answers AnswersFor(SpellCheckerBridge& speller, std::u16string_view text) {
    Answers answers;
    for (std::uint32_t start = 0;;) {
        const SpellRange found = speller.CheckSpellingOfStringWithOptions(text, start);
        if (found.length == 0) break;
        const std::u16string word(text.substr(found.location, found.length));
        answers.misspelt.push_back(word);
        answers.guesses.push_back(speller.GuessesForWord(word));
        start = found.location + found.length;
    }
    return answers;
}

// The dictionary holds some 7.5 MiB of the heap while it is in use. After a quiet while it goes back to the allocator
// and to the system, though more has been allocated above it since, and the next check reads it again: it answers as
// before, the words ignored in the program's document stay ignored, and the words learned stay learned, those that the
// list of learned words could not keep as well.
TEST(SpellCheckerDictionaries, GoBackToTheAllocatorAfterAQuietWhileAndAnswerTheSameAfterwards) {
    const char* const uncounted = test::WhyTheHeapIsNotCounted();
    platform::UseTestClock();
    SpellCheckerBridge& speller = SpellCheckerBridge::Shared();
    const std::size_t before = platform::HeapBytesInUse();
    ASSERT_TRUE(speller.Bind());
    ASSERT_TRUE(DictionariesOpen());
    const std::size_t open = platform::HeapBytesInUse();
    if (!uncounted) {
        EXPECT_GT(open, before + (4u << 20));
    }
    const std::vector<char> above(100 << 10, 'x');
    const std::size_t residentKiB = ResidentAnonymousKiB();

    const std::u16string text = u"My freind Zuzia saw a elefant, Blorp and Quilbo hopping to skool";
    speller.LearnWord(u"Zuzia");
    speller.IgnoreWord(u"Blorp");
    // The list of learned words cannot be read while a folder stands in its place.
    const std::filesystem::path learned = platform::SupportFolder() / "Learned Words.txt";
    const std::filesystem::path aside = platform::SupportFolder() / "aside";
    std::filesystem::rename(learned, aside);
    std::filesystem::create_directory(learned);
    speller.LearnWord(u"Quilbo");
    std::filesystem::remove(learned);
    std::filesystem::rename(aside, learned);
    const Answers first = AnswersFor(speller, text);
    ASSERT_EQ(first.misspelt, (std::vector<std::u16string>{u"freind", u"elefant", u"skool"}));
    EXPECT_NE(std::ranges::find(first.guesses[1], u"elephant"), first.guesses[1].end());

    // Still open just before the quiet while is over, whatever the threads do meanwhile.
    platform::AdvanceTestClock(kSpellingKeptIdle - 1s);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(DictionariesOpen());
    platform::AdvanceTestClock(1s);
    ASSERT_TRUE(GivenBackWithin(10s));
    if (!uncounted) {
        EXPECT_LT(platform::HeapBytesInUse(), before + (256u << 10)) << "of " << open - before << " bytes";
        EXPECT_LT(ResidentAnonymousKiB() + (4u << 10), residentKiB);
    }

    const Answers again = AnswersFor(speller, text);
    EXPECT_EQ(again.misspelt, first.misspelt);
    EXPECT_EQ(again.guesses, first.guesses);
    EXPECT_TRUE(DictionariesOpen());
    EXPECT_EQ(platform::AsText(test::ReadFile(learned)), "Zuzia\n");
    EXPECT_TRUE(speller.IsLearnWordAvailable());
}

}  // namespace
}  // namespace Tintora
