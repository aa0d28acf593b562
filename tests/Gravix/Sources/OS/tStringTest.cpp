/*
 * Checks how strings treat missing text, their encodings and arguments that point into their own
 * storage.
 */
#include "Gravix/Sources/OS/tString.h"

#include <gtest/gtest.h>

namespace {

TEST(tString, AStringWithoutTextReadsAsEmptyButDiffersFromAnEmptyOne) {
    // The last text ends within a UTF-8 sequence, which leaves the whole string without text.
    for (const tString& none : {tString(), tString(static_cast<const char*>(nullptr)), tString("cut \xC3")}) {
        EXPECT_STREQ(none.cString(), "");
        EXPECT_TRUE(none == tString());
        EXPECT_TRUE(none != tString(""));
    }
}

TEST(tString, CStringsAreReadInTheStringsOwnEncoding) {
    EXPECT_EQ(("Zoë " + tString("Brontë")).utf16(), u"Zoë Brontë");

    tString roman("caf", tString::Encoding::kMacRoman);
    // In Mac Roman this byte is é; in UTF-8 it would be invalid.
    roman += "\x8E";
    EXPECT_EQ(roman.utf16(), u"café");
    EXPECT_STREQ(roman.cString(), "caf\x8E");
}

TEST(tString, BytesEndAtTheFirstCharacterThatTheEncodingLacks) {
    tString text("a", tString::Encoding::kMacRoman);
    text += tString("☃b");
    // The snowman and the b are still in the string, although its bytes stop before them.
    EXPECT_EQ(text.length(), 3u);
    EXPECT_STREQ(text.cString(), "a");
}

TEST(tString, CanBeGivenItsOwnText) {
    tString text("a name too long to be stored inline");
    // Index 29 is where "inline" begins, so the source lies in the buffer being replaced.
    text = text.cString() + 29;
    text += text;
    EXPECT_STREQ(text.cString(), "inlineinline");
}

}  // namespace
