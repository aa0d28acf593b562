/*
 * Whole-number arithmetic is checked here against results worked out by hand. Fixed-point numbers
 * have 16 fraction bits, so 65536 is one, while colour transforms multiply in units of 256. The
 * placement tests build a matrix and then send corner points through it, because where a point
 * lands matters more than the single matrix terms.
 */
#include <gtest/gtest.h>

#include "Gravix/flash/writer/movieWriter.h"

namespace swf {
namespace {

TEST(FlashArithmetic, FixedPointTruncatesTowardZeroAndNeverDividesByZero) {
    EXPECT_EQ(fixedDiv(1, 2), 32768);
    EXPECT_EQ(fixedDiv(-1, 2), -32768);
    // 1000 * 65536 / 22050 is 2972.15 and loses its fraction, which is the first of the two
    // truncations counted below.
    EXPECT_EQ(fixedDiv(1000, 22050), 2972);
    EXPECT_EQ(fixedDiv(5, 0), 0);
    EXPECT_EQ(fixedMul(131072, 98304), 196608);
    // A second of sound at 22050 frames a second comes to 999 ms, since each step truncates.
    EXPECT_EQ(fixedMul(22050, fixedDiv(1000, 22050)), 999);
}

TEST(FlashArithmetic, ColourTransformsClampEachChannelAndCombineWithTheirParents) {
    const color grey{100, 150, 200, 255};
    EXPECT_EQ(cxform().apply(grey), grey);
    EXPECT_EQ((cxform{.add = {300, 300, 300, 300}}.apply(grey)), (color{255, 255, 255, 255}));
    // A factor of -256 is minus one, and the negative results are held at 0.
    EXPECT_EQ((cxform{.multiply = {-256, -256, -256, -256}}.apply(grey)), (color{0, 0, 0, 0}));
    EXPECT_EQ((cxform{.multiply = {128, 256, 256, 256}, .add = {0, -50, 10, 0}}.apply(grey)),
              (color{50, 100, 210, 255}));

    const cxform child{.multiply = {256, 512, 256, 256}, .add = {200, 0, -200, 0}};
    const cxform parent{.multiply = {128, 256, -512, 256}, .add = {100, 0, -100, 0}};
    const cxform both = child.inside(parent);
    // Factors multiply and are divided by 256, then held within -256 to 256: 256 * 128 / 256 is
    // 128, while 512 * 256 / 256 is 512 and becomes 256.
    EXPECT_EQ(both.multiply, (cxform::terms{128, 256, -256, 256}));
    // The add terms are summed and held in the same range, so 200 + 100 gives 256.
    EXPECT_EQ(both.add, (cxform::terms{256, 0, -256, 0}));
}

TEST(FlashArithmetic, APlacementPutsTheScaledCornerWhereAskedAndTurnsAboutTheMiddle) {
    const rect bounds{100, 200, 500, 400};
    // The translation is the place asked for less the rectangle's own corner: 1000 - 100 and 2000
    // - 200.
    EXPECT_EQ(makeMatrix(bounds, 1000, 2000), (matrix{.tx = 900, .ty = 1800}));

    const matrix halved = makeMatrix(bounds, 0, 0, 0, 0.5, 0.5);
    EXPECT_EQ(halved.a, kFixedOne / 2);
    // The corner at 100 scales to 50, so the translation has to be -50 to bring it to 0.
    EXPECT_EQ(halved.tx + halved.a * bounds.xmin / kFixedOne, 0);
    EXPECT_EQ(halved.ty + halved.d * bounds.ymin / kFixedOne, 0);

    // Half a turn leaves the middle where it was, with the corners swapped.
    const matrix turned = makeMatrix(bounds, 100, 200, 180);
    const auto map = [&](std::int64_t x, std::int64_t y) {
        return point{static_cast<std::int32_t>((turned.a * x + turned.c * y) / kFixedOne + turned.tx),
                     static_cast<std::int32_t>((turned.b * x + turned.d * y) / kFixedOne + turned.ty)};
    };
    // Off by one is allowed, since the terms of a turned matrix are rounded.
    EXPECT_NEAR(map(300, 300).x, 300, 1);
    EXPECT_NEAR(map(300, 300).y, 300, 1);
    EXPECT_NEAR(map(100, 200).x, 500, 1);
    EXPECT_NEAR(map(100, 200).y, 400, 1);
}

TEST(FlashArithmetic, AMirroredPlacementStaysOverTheRectangleItIsPlacedAt) {
    // A toon's frame of 150 by 100 pixels, flipped on the page at 352, 95 and shown at its own size or twice it.
    const rect frame{0, 0, 3000, 2000};
    struct Case {
        double xScale, yScale;
        point topLeft, bottomRight;  // Where the frame's corners land.
    };
    // There are 20 units to a pixel: 352 * 20 is 7040 and 150 * 20 is 3000. Mirroring alone would
    // put the frame on the far side of its corner, from 4040 to 7040. The placement moves it by
    // its scaled width, so its left edge lands at 7040 + 3000 = 10040, or at 13040 when doubled.
    const Case cases[] = {
        {-1, 1, {10040, 1900}, {7040, 3900}},
        {1, -1, {7040, 3900}, {10040, 1900}},
        {-1, -1, {10040, 3900}, {7040, 1900}},
        {-2, 2, {13040, 1900}, {7040, 5900}},
    };
    for (const Case& c : cases) {
        const matrix placed = makeMatrix(frame, 7040, 1900, 0, c.xScale, c.yScale);
        const auto map = [&](std::int64_t x, std::int64_t y) {
            return point{static_cast<std::int32_t>((placed.a * x + placed.c * y) / kFixedOne + placed.tx),
                         static_cast<std::int32_t>((placed.b * x + placed.d * y) / kFixedOne + placed.ty)};
        };
        EXPECT_EQ(map(0, 0), c.topLeft) << c.xScale << " " << c.yScale;
        EXPECT_EQ(map(3000, 2000), c.bottomRight) << c.xScale << " " << c.yScale;
    }
}

}  // namespace
}  // namespace swf
