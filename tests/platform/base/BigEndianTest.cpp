/*
 * Checks the byte layout that the writer produces and the reader takes back, and that both stop at
 * the end of their block and report it through Ok.
 */
#include "platform/base/BigEndian.h"

#include <gtest/gtest.h>

#include "platform/base/FourCC.h"

namespace platform {
namespace {

TEST(BigEndian, FieldsAreStoredHighByteFirst) {
    Bytes block;
    BigEndianWriter writer(block);
    writer.U32("GRVX"_cc);
    writer.WriteRect({-2, 1, 258, 3});
    writer.FixedText("crayon", 4);
    EXPECT_EQ(block, (Bytes{'G', 'R', 'V', 'X', 0xFF, 0xFE, 0, 1, 1, 2, 0, 3, 'c', 'r', 'a', 0}));

    BigEndianReader reader(block);
    EXPECT_EQ(reader.U32(), 0x47525658u);
    EXPECT_EQ(reader.ReadRect(), (Rect{-2, 1, 258, 3}));
    EXPECT_EQ(reader.FixedText(4), "cra");
    EXPECT_TRUE(reader.Ok());
}

TEST(BigEndian, ReadingPastTheEndGivesZerosAndFailsForGood) {
    const Bytes block{1, 2, 3};
    BigEndianReader reader(block);
    EXPECT_EQ(reader.U32(), 0u);
    // The bytes are there again after the seek, yet U8 gives 0 and not 1, because the failure
    // sticks.
    reader.Seek(0);
    EXPECT_EQ(reader.U8(), 0);
    EXPECT_FALSE(reader.Ok());
    // Adding SIZE_MAX to a nonzero position wraps round, so a bounds check made on the sum would
    // let this through.
    EXPECT_TRUE(BigEndianReader(block, 1).Take(SIZE_MAX).empty());
}

TEST(BigEndian, AFixedBlockIsNeverOverrun) {
    Bytes block(4, 9);
    BigEndianWriter writer(MutableByteSpan(block).first(3));
    writer.U16(0x0102);
    // Only one byte is left for two, and none is written: the third byte keeps its 9, like the
    // fourth outside the span.
    writer.U16(0x0304);
    EXPECT_FALSE(writer.Ok());
    EXPECT_EQ(block, (Bytes{1, 2, 9, 9}));
}

}  // namespace
}  // namespace platform
