#include "platform/graphics/Canvas.h"

#include <gmock/gmock.h>

#include "platform/graphics/Scaling.h"
#include "tests/support/Pictures.h"

namespace platform {
namespace {

using namespace test;

TEST(Canvas, DrawsAtOnceThroughTransformAndClip) {
    const Image picture({5, 3}, WithAlpha(kWhite, 9));
    Canvas canvas(picture.View());
    canvas.Save();
    canvas.ClipToRects(std::array{Rect{0, 0, 5, 1}, Rect{0, 1, 2, 3}});
    canvas.Translate(1, 0);
    canvas.Scale(3, 2);
    canvas.FillRect({0, 0, 1, 1}, kRed);
    EXPECT_EQ(Sketch(picture.View()), ".rrr./.r.../.....");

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
    const Path nested = Path().AddRect({0, 0, 3, 1}).AddRect({1, 0, 1, 1});
    EXPECT_EQ(drawn({3, 1}, [&](Canvas& c) { c.Fill(nested, kBlack); }), "###");
    EXPECT_EQ(drawn({3, 1}, [&](Canvas& c) { c.Fill(nested, kBlack, FillRule::kEvenOdd); }), "#.#");
    EXPECT_EQ(drawn({9, 1},
                    [](Canvas& c) {
                        c.StrokeLine({0, 1}, {9, 1}, kBlack, {.width = 2, .dashes = {3, 1}});
                    }),
              "###.###.#");
    EXPECT_EQ(drawn({4, 1}, [](Canvas& c) { c.StrokeLine({2, 1}, {2, 1}, kBlack, {2, LineCap::kSquare}); }), ".##.");
    const Gradient gradient{.start = {1, 0}, .end = {2, 0}, .stops = {{0, kRed}, {1, kBlue}}};
    EXPECT_EQ(drawn({3, 1}, [&](Canvas& c) { c.FillRect({0, 0, 3, 1}, gradient); }), "r?b");
}

TEST(Scaling, EnlargingInterpolatesAndShrinkingAverages) {
    const Image ramp = ScaledImage(PictureFromSketch("#.").View(), {4, 1});
    EXPECT_THAT(std::vector(ramp.View().Row(0), ramp.View().Row(1)),
                testing::ElementsAre(kBlack, 0xFF404040, 0xFFBFBFBF, kWhite));
    EXPECT_NEAR(RedOf(ScaledImage(PictureFromSketch("#.../....").View(), {1, 1}).View().At(0, 0)), 223, 1);
}

TEST(Scaling, RedoingOnlyAChangedAreaLeavesNoSeams) {
    for (const Size size : {Size{144, 108}, Size{333, 251}, Size{80, 60}, Size{70, 53}, Size{31, 23}}) {
        const Image source = NoisePicture({80, 60});
        const Rect placed = Rect::At({5, 3}, size);
        const Image patched({340, 260});
        ScaleSmoothly(patched.View(), placed, source.View(), placed);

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
