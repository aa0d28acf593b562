/*
 * Compares the byte search with the standard library's on random texts, and checks the joining of
 * accents against a table of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Gravix/Sources/OS/stringSearch.h"

namespace {

TEST(StringSearch, AgreesWithAPlainSearch) {
    // The fixed seed repeats the same rounds in each run. Four different bytes make matches
    // frequent, and one of them lies above ASCII.
    std::mt19937 random(3);
    const auto make = [&](std::size_t length) {
        std::string text;
        while (text.size() < length) text += "abA\xE9"[random() % 4];
        return text;
    };
    for (int round = 0; round < 2000; ++round) {
        const bool ignoreCase = round % 2;
        const std::string pattern = make(1 + random() % 4);
        const std::string text = make(random() % 24);
        const auto fold = [&](char c) { return ignoreCase && c == 'A' ? 'a' : c; };
        const auto match = std::ranges::search(text, pattern, {}, fold, fold);
        // A match is given by its end: "ba" in "abab" yields a pointer to index 3.
        ASSERT_EQ(bmhSearch(bmhSetup(pattern, ignoreCase), text),
                  match.empty() ? nullptr : match.data() + match.size());
    }
    EXPECT_EQ(bmhSearch(bmhSetup("", false), "text"), nullptr);
}

TEST(StringSearch, AccentsJoinOnlyTheLettersOfTheTable) {
    // One accent joins the letter before it, and a second stays separate. An accent without a
    // letter or a joined form stays too, and a text with an invalid byte is left whole.
    const std::pair<const char*, const char*> kCases[] = {{"Rene\u0301e\u0301", "Ren\u00E9\u00E9"},
                                                          {"\u0413\u0301", "\u0403"},
                                                          {"x\u0301", "x\u0301"},
                                                          {"\u0301e", "\u0301e"},
                                                          {"a\u0308\u0301", "\u00E4\u0301"},
                                                          {"i\u0307I\u0307", "i\u0307\u0130"},
                                                          {"e\u0301\xFF", "e\u0301\xFF"}};
    for (const auto& [decomposed, composed] : kCases) {
        std::string text = decomposed;
        strFoldCombiningMarks(text);
        EXPECT_EQ(text, composed);
    }
}

}  // namespace
