/*
 * Writes a set of two button records to bytes and reads it back, then tries every shortened copy
 * of those bytes.
 */
#include "Tintora/Sources/Interface/widgets/ButtonRecord.h"

#include <gtest/gtest.h>

namespace Tintora {
namespace {

TEST(ButtonRecord, ASetComesBackWholeOrNotAtAll) {
    // The icon's bounds, 3 to 5 across and 4 to 5 down, make 2 x 1 = 2 pixels, matching the two
    // supplied.
    const Bytes stored =
        WriteButtonSet({{.name = "Less", .param = -1, .icon = {{3, 4, 5, 5}, {0x80FF0000, 0xFF00FF00}}},
                        {.rect = {1, 2, 49, 62}, .type = ButtonType::kToggle, .word = "Zoë"}});
    const auto records = ReadButtonSet(stored);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2U);
    EXPECT_EQ(records->front().param, -1);
    EXPECT_EQ(records->front().icon.pixels, (std::vector<Pixel>{0x80FF0000, 0xFF00FF00}));
    EXPECT_EQ(records->back().type, ButtonType::kToggle);
    EXPECT_EQ(records->back().word, "Zoë");

    // Runs from zero bytes to one short of the full length; a cut at any point must yield no set
    // at all, not a partial one.
    for (std::size_t size = 0; size < stored.size(); ++size)
        EXPECT_FALSE(ReadButtonSet(ByteSpan(stored).first(size))) << size;
}

}  // namespace
}  // namespace Tintora
