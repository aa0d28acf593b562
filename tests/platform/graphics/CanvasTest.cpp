/*
 * Checks drawing on a Canvas and the scaling of pictures, pixel by pixel. The drawing tests paint
 * on tiny images and compare them with Sketch, which turns pixels into letters, one group for each
 * row. The scaling tests compare exact pixels: EnlargedPixel works out an enlarged pixel
 * separately, and the seam test compares a picture redone in parts with one scaled in a single
 * call.
 */
#include "platform/graphics/Canvas.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics/Scaling.h"
#include "tests/support/Pictures.h"

namespace platform {
namespace {

using namespace test;

TEST(Canvas, DrawsAtOnceThroughTransformAndClip) {
    const Image picture({5, 3}, WithAlpha(kWhite, 9));
    Canvas canvas(picture.View());
    canvas.Save();
    // The clip is the whole first row and the first two columns of the rows below. The scale
    // applies inside the shift, so the unit square covers columns 1 to 3 of rows 0 and 1. The clip
    // leaves three pixels of the first row and one of the second.
    canvas.ClipToRects(std::array{Rect{0, 0, 5, 1}, Rect{0, 1, 2, 3}});
    canvas.Translate(1, 0);
    canvas.Scale(3, 2);
    canvas.FillRect({0, 0, 1, 1}, kRed);
    EXPECT_EQ(Sketch(picture.View()), ".rrr./.r.../.....");

    // An empty list clips everything away, so no green appears. Restore brings back the clip and
    // the transform of Save: the image lands at column 3, unshifted, and its blue shows although
    // its alpha is 0.
    canvas.ClipToRects({});
    canvas.FillRect({-9, -9, 99, 99}, kGreen);
    canvas.Restore();
    canvas.DrawImage({Image({1, 1}, WithAlpha(kBlue, 0)).View()}, {3, 1, 2, 2});
    EXPECT_EQ(Sketch(picture.View()), ".rrr./.r.bb/...bb");
}

TEST(Canvas, FillRulesDashesAndDots) {
    const auto drawn = [](Size size, const std::function<void(Canvas&)>& draw) {
        const Image picture(size, kWhite);
        Canvas canvas(picture.View());
        draw(canvas);
        return Sketch(picture.View());
    };
    // Both rectangles run the same way round, so the middle pixel is enclosed twice. The default
    // rule fills it, and the even-odd rule leaves a hole.
    const Path nested = Path().AddRect({0, 0, 3, 1}).AddRect({1, 0, 1, 1});
    EXPECT_EQ(drawn({3, 1}, [&](Canvas& c) { c.Fill(nested, kBlack); }), "###");
    EXPECT_EQ(drawn({3, 1}, [&](Canvas& c) { c.Fill(nested, kBlack, FillRule::kEvenOdd); }), "#.#");
    // A line of width 2 centred on y = 1 covers the whole row. Dashes are measured in pixels, not
    // in line widths: 3 on and 1 off, with the last dash cut at 9.
    EXPECT_EQ(drawn({9, 1},
                    [](Canvas& c) {
                        c.StrokeLine({0, 1}, {9, 1}, kBlack, {.width = 2, .dashes = {3, 1}});
                    }),
              "###.###.#");
    // A line without length still draws its square caps, here 2 pixels wide around x = 2.
    EXPECT_EQ(drawn({4, 1}, [](Canvas& c) { c.StrokeLine({2, 1}, {2, 1}, kBlack, {2, LineCap::kSquare}); }), ".##.");
    // The pixel centres lie at 0.5, 1.5 and 2.5: before the start, halfway and past the end, which
    // gives red, a mixture and blue.
    const Gradient gradient{.start = {1, 0}, .end = {2, 0}, .stops = {{0, kRed}, {1, kBlue}}};
    EXPECT_EQ(drawn({3, 1}, [&](Canvas& c) { c.FillRect({0, 0, 3, 1}, gradient); }), "r?b");
}

TEST(Scaling, EnlargingInterpolatesAndShrinkingAverages) {
    const Image ramp = ScaledImage(PictureFromSketch("#.").View(), {4, 1});
    EXPECT_THAT(std::vector(ramp.View().Row(0), ramp.View().Row(1)),
                testing::ElementsAre(kBlack, 0xFF404040, 0xFFBFBFBF, kWhite));
    // One black pixel among eight white ones or black averages to 255 * 7 / 8, about 223.
    EXPECT_NEAR(RedOf(ScaledImage(PictureFromSketch("#.../....").View(), {1, 1}).View().At(0, 0)), 223, 1);
}

// Each destination pixel's centre, mapped into the source, mixes the two nearest pixels across and then down, each
// channel rounded to the nearest 256th after each step.
Pixel EnlargedPixel(PixelView source, Size placed, int x, int y) {
    // Positions are counted in 256ths of a source pixel. Enlarging 2 pixels to 4, position 1 gives
    // 64: pixels 0 and 1 with weight 64 for the second. Clamping repeats the edge pixels and keeps
    // both indices inside the source.
    const auto tap = [](int position, int length, int sourceLength) {
        const double center = ((position + 0.5) * sourceLength / length - 0.5) * 256;
        const int inside = std::clamp(static_cast<int>(std::floor(center)), 0, (sourceLength - 1) * 256);
        return std::array{inside / 256, std::min(inside / 256 + 1, sourceLength - 1), inside % 256};
    };
    const auto mix = [](Pixel a, Pixel b, int weight) {
        Pixel mixed = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // Adding 128 before the shift rounds to the nearest value: black and white at weight
            // 64 give 16448 >> 8 = 64. The weights add up to 256, so a channel stays within 255
            // and cannot spill into the next.
            const unsigned channel = ((a >> shift & 0xFF) * (256 - weight) + (b >> shift & 0xFF) * weight + 128) >> 8;
            mixed |= channel << shift;
        }
        return mixed;
    };
    const auto [left, right, across] = tap(x, placed.width, source.width);
    const auto [top, bottom, down] = tap(y, placed.height, source.height);
    return mix(mix(source.At(left, top), source.At(right, top), across),
               mix(source.At(left, bottom), source.At(right, bottom), across), down);
}

TEST(Scaling, EnlargingMixesTheNearestPixelsInEveryPiece) {
    const Image source = NoisePicture({37, 29});
    for (const Size size : {Size{37, 40}, Size{50, 29}, Size{55, 43}, Size{70, 58}}) {
        const Rect placed = Rect::At({3, 2}, size);
        const Image scaled({80, 64});
        // The first piece covers the whole image and the others redo parts of it, so a pixel that
        // depended on where its piece begins would show up below.
        for (const Rect piece : {Rect{0, 0, 80, 64}, Rect{10, 7, 11, 40}, Rect{4, 30, 60, 31}, Rect{20, 5, 47, 19}})
            ScaleSmoothly(scaled.View(), placed, source.View(), piece);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                ASSERT_EQ(scaled.View().At(x + 3, y + 2), EnlargedPixel(source.View(), size, x, y))
                    << size.width << "x" << size.height << " at " << x << "," << y;
    }
}

TEST(Scaling, RedoingOnlyAChangedAreaLeavesNoSeams) {
    for (const Size size : {Size{144, 108}, Size{333, 251}, Size{80, 60}, Size{70, 53}, Size{31, 23}}) {
        const Image source = NoisePicture({80, 60});
        const Rect placed = Rect::At({5, 3}, size);
        const Image patched({340, 260});
        ScaleSmoothly(patched.View(), placed, source.View(), placed);

        // The changes add up in source, while patched is redone only in the area that ScaledAreaOf
        // gives. That area has to include the pixels that mix in a changed neighbour, or an old
        // edge would remain. The last rectangle reaches past the 80 by 60 source, where just 9 by
        // 2 of its pixels lie.
        for (const Rect changed : {Rect{17, 9, 40, 31}, Rect{0, 0, 1, 1}, Rect{71, 58, 80, 60}}) {
            source.View().Crop(changed).Transform([](Pixel p) { return ~p; });
            ScaleSmoothly(patched.View(), placed, source.View(), ScaledAreaOf(changed, source.GetSize(), placed));
        }
        const Image whole({340, 260});
        ScaleSmoothly(whole.View(), placed, source.View(), whole.Bounds());
        EXPECT_TRUE(patched == whole) << size.width;
    }
}

}  // namespace
}  // namespace platform
