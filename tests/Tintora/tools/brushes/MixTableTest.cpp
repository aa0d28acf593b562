/*
 * Compares MixTable's answers with those of the one-pixel Mix under several rules, then checks
 * that a new paint displaces the old one. Both tests call Prepare repeatedly on a single table, so
 * whatever an earlier rule left behind would show up as a wrong colour under the next.
 */
#include <gtest/gtest.h>

#include "Tintora/tools/brushes/engine/MixTable.h"

namespace Tintora {
namespace {

// Every level of every channel, under every key, against the arithmetic it stands in for.
TEST(MixTable, GivesWhatMixGivesForEveryKeyAndLevel) {
    const MixTable::Rule kRules[] = {
        {.paint = MakePixel(255, 0, 0), .cap = kFullCoverage, .divisor = 254},
        {.paint = MakePixel(32, 200, 97), .rounding = kRounded, .darkenOnly = true, .divisor = 508},
        {.paint = MakePixel(10, 250, 128), .offset = 96, .cap = 351, .divisor = 508},
        {.paint = MakePixel(0, 0, 0), .cap = kFullCoverage, .divisor = 127},  // Shares past 1 stop at the ends.
    };
    MixTable table;
    for (const MixTable::Rule& rule : kRules) {
        table.Prepare(rule);
        for (int key = 0; key < 256; ++key) {
            for (int level = 0; level < 256; ++level) {
                // The channels run differently so that a mix-up between them shows: level 10 gives
                // red 10, green 245, blue 5 and alpha 80. Red, green and alpha each pass through
                // all 256 values.
                const Pixel under = MakePixel(level, 255 - level, level / 2, level ^ 0x5A);
                Pixel expected = Mix(under, rule.paint, rule.ShareOf(key), rule.rounding);
                // Darkening is decided channel by channel, not by the brightness of the whole
                // pixel, and the alpha underneath is kept.
                if (rule.darkenOnly)
                    expected =
                        MakePixel(std::min(RedOf(under), RedOf(expected)), std::min(GreenOf(under), GreenOf(expected)),
                                  std::min(BlueOf(under), BlueOf(expected)), AlphaOf(under));
                ASSERT_EQ(table.Mix(under, static_cast<std::uint8_t>(key)), expected)
                    << "rule " << &rule - kRules << ", key " << key << ", level " << level;
            }
        }
    }
}

TEST(MixTable, ForgetsItsLevelsWhenThePaintChanges) {
    MixTable table;
    table.Prepare({.paint = MakePixel(255, 255, 255), .cap = kFullCoverage, .divisor = 254});
    // This lookup comes before the second Prepare on purpose: black under key 254 is asked for
    // again below, where a remembered answer would still be white.
    EXPECT_EQ(RgbOf(table.Mix(MakePixel(0, 0, 0), 254)), 0xFFFFFFU);
    table.Prepare({.paint = MakePixel(0, 0, 255), .cap = kFullCoverage, .divisor = 254});
    EXPECT_EQ(RgbOf(table.Mix(MakePixel(0, 0, 0), 254)), 0x0000FFU);
    // Key 127 of 254 is a half share: 200 becomes 100 (0x64), 100 becomes 50 (0x32), and blue
    // reaches 127.5, which the default rounding cuts to 127 (0x7F).
    EXPECT_EQ(RgbOf(table.Mix(MakePixel(200, 100, 0), 127)), 0x64327FU);
}

}  // namespace
}  // namespace Tintora
