/*
 * Checks how codes are turned into readable text and how text is lowered.
 */
#include "platform/base/FourCC.h"

#include <gtest/gtest.h>

#include "platform/base/TextEncoding.h"

namespace platform {
namespace {

TEST(FourCC, ReadsAsTextWithDotsForWhatIsNoCharacter) {
    const struct {
        FourCC code;
        bool fourCharacters;
        std::string text;
    } kCases[] = {{"moov"_cc, true, "moov"},
                  {"moAN"_cc, false, "AN"},
                  {0x41420D7F, true, "AB.."},
                  {0x8E00D9FF, true, "\xC3\xA9..."},  // Mac Roman's e acute, then three that are not printable.
                  {0, false, ".."}};
    // Without fourCharacters only the low two bytes are shown, so "moAN" gives "AN". In 0x41420D7F
    // the last two bytes are control characters and become dots.
    for (const auto& [code, fourCharacters, text] : kCases) EXPECT_EQ(FourCCToText(code, fourCharacters), text);
}

TEST(FourCC, OnlyAsciiLettersAreLowered) {
    EXPECT_EQ(StrToLower("PICT Movie.MOV"), "pict movie.mov");
    // The capital E acute, C3 89 in UTF-8, stays as it is.
    EXPECT_EQ(StrToLower("\xC3\x89t\xC3\xA9"), "\xC3\x89t\xC3\xA9");
}

}  // namespace
}  // namespace platform
