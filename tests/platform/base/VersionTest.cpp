/*
 * Checks CompareVersionStrings on pairs of values, each with the order expected.
 */
#include "platform/base/Version.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Version, DigitsCompareByValueAndPlainNumbersArePacked) {
    // 18907139 is 0x01208003, the packed form of 1.2.0f3. Two default values give -1, not 0.
    const struct {
        Value a, b;
        int order;
    } kCases[] = {{"1.10", "1.9", 1}, {"2.0", "2.0", 0},          {"2.0", "2.0.1", -1},       {{}, {}, -1},
                  {"1.0", {}, 1},     {0x01236003, "1.2.3b3", 0}, {"18907139", "1.2.0f3", 0}, {"", "0.0.0f0", 0}};
    for (const auto& [a, b, order] : kCases) EXPECT_EQ(CompareVersionStrings(a, b), order) << a.AsString();
}

}  // namespace
}  // namespace platform
