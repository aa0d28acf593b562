#include <gtest/gtest.h>

#include "Gravix/graphics/dcStrings.h"

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

TEST(Strings, NamesCompareWithoutRegardToCaseUpToTheirLengthOrTheCount) {
    struct Case {
        std::string_view a;
        std::string_view b;
        std::size_t count;
        int expected;
    };
    const Case cases[] = {
        {"Graphics", "GRAPHICS", 8, 0},
        {"fPCGamma", "fpcgamma", 99, 0},
        {"abc", "abd", 3, -1},
        {"abd", "ABC", 3, 1},
        // Only the first `count` characters count, and at least one always does.
        {"abcX", "abcY", 3, 0},
        {"a", "b", 0, -1},
        {"", "", 0, 0},
        // The shorter of two texts comes first, also when the longer goes on with a space, which folds to zero.
        {"ab", "abc", 3, -1},
        {"ab ", "ab", 3, 1},
        {"ab", "ab@", 3, -1},
        // Bit 5 is all that is folded, so bytes beyond the letters are compared by what is left.
        {"[", "{", 1, 0},
        {"\xE9", "\xC9", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sign(strnicmp(c.a, c.b, c.count)), c.expected) << '"' << c.a << "\" \"" << c.b << "\" " << c.count;
    // The difference is that of the folded pair.
    EXPECT_EQ(strnicmp("abc", "abe", 3), 'C' - 'E');
}
