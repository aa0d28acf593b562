/*
 * Renders a letter tile to encoded bytes and checks it at two levels. The big-endian header is
 * read field by field first, then the same bytes are decoded to a picture whose red and grey
 * pixels are counted by area.
 */
#include <gtest/gtest.h>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/tools/text/RAlphaSimpleBitmap.h"
#include "platform/base/BigEndian.h"

namespace Tintora {
namespace {

constexpr Pixel kRed = MakePixel(200, 0, 0);
constexpr Pixel kGrey = MakePixel(150, 150, 150);

// The lambda hands each pixel back as it came and only adds to the count. The mask leaves out the
// top byte, so pixels that differ there alone still match.
int CountOf(const platform::Image& picture, Pixel color, const Rect& area) {
    int count = 0;
    picture.View().Crop(area).Transform([&](Pixel p) { return count += (p & 0xFFFFFF) == (color & 0xFFFFFF), p; });
    return count;
}

TEST(LetterTile, IsAnEngineBitmapOfTheLetterInTheMiddleOfItsSquare) {
    const platform::Font font{"zorid", 36, true};
    const Bytes tile = RAlphaSimpleBitmap::RenderTile(u'W', font, kRed, kGrey);
    platform::BigEndianReader header(tile);
    EXPECT_EQ(header.U16(), 48);
    EXPECT_EQ(header.U16(), 48);
    header.Skip(2);
    EXPECT_EQ(header.U16(), 5);  // 32 bits a pixel.

    const platform::Image picture = dcDecodeBitmap(tile);
    ASSERT_EQ(picture.GetSize(), (Size{48, 48}));
    // The background fills the square around the letter, and the letter is centred both ways.
    EXPECT_EQ(CountOf(picture, kGrey, {0, 0, 48, 4}), 48 * 4);
    EXPECT_EQ(CountOf(picture, kGrey, {0, 44, 48, 48}), 48 * 4);
    const int left = CountOf(picture, kRed, {0, 0, 24, 48});
    const int right = CountOf(picture, kRed, {24, 0, 48, 48});
    EXPECT_GT(left, 30);
    // The halves may differ by a quarter of the left count: 100 on the left accepts 75 to 125 on
    // the right.
    EXPECT_NEAR(left, right, left / 4);
    const int top = CountOf(picture, kRed, {0, 0, 48, 24});
    const int bottom = CountOf(picture, kRed, {0, 24, 48, 48});
    EXPECT_NEAR(top, bottom, top / 4);
}

}  // namespace
}  // namespace Tintora
