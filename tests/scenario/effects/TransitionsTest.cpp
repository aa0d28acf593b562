/*
 * Renders transitions between two pictures, first as single frames at a chosen progress and then
 * played against the test clock. The frame tests use pictures in which every pixel is different,
 * so a moved pixel shows up as well as a blended one. The player is taken through Setup,
 * BeginSequence, Start and repeated calls of Step, with the clock moved by hand in between, so its
 * timing can be checked to the tick.
 */
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/effects/TransitionKernels.h"
#include "Tintora/Sources/vDriver/effects/QTEffectRunner.h"
#include "Tintora/Sources/vDriver/effects/TransitionFiles.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using platform::Image;

// The largest values are 3 * 80 = 240 and 4 * 59 = 236, so neither ramp wraps and no two pixels
// are alike. Blue alone tells the two pictures apart, at every pixel.
Image Ramps(int blue) {
    Image image(Size{81, 60});
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 81; ++x) image.View().At(x, y) = MakePixel(3 * x, 4 * y, blue);
    return image;
}

// Both pictures must be 81 by 60. The division rounds down, so a result of 5 needs at least 243 of
// the 4860 pixels to differ.
int PercentDifferent(const Image& a, const Image& b) {
    int count = 0;
    for (int i = 0; i < 81 * 60; ++i) count += a.View().pixels[i] != b.View().pixels[i];
    return count * 100 / (81 * 60);
}

TEST_F(Scenario, ThirtyTransitionsLeadFromOnePictureToTheOtherEachInItsOwnWay) {
    Run([] {
        const Image from = Ramps(0);
        const Image to = Ramps(255);
        // Starting with the two end pictures means that a transition which merely jumps from one
        // to the other fails too.
        std::vector<Image> middles{from, to};
        for (int n = 0; n < 30; ++n) {
            const auto effect = EffectDescription::Parse(LoadTransitionEffectFile(n));
            ASSERT_TRUE(effect) << n;
            const auto frameAt = [&](float progress) {
                Image frame(from.GetSize());
                EXPECT_TRUE(RenderTransition(*effect, from.View(), to.View(), progress, frame.View()));
                return frame;
            };
            EXPECT_EQ(frameAt(0), from) << n;
            EXPECT_EQ(frameAt(1), to) << n;
            const Image middle = frameAt(0.5F);
            for (const Image& other : middles) EXPECT_GE(PercentDifferent(middle, other), 5) << n;
            middles.push_back(middle);
        }
        EXPECT_TRUE(LoadTransitionEffectFile(31).empty());
    });
}

TEST_F(Scenario, ATransitionFollowsTheClockAndRefusesADamagedFile) {
    Run([] {
        const Image black({4, 4}, 0xFF000000);
        const Image white({4, 4}, 0xFFFFFFFF);
        const Bytes file = EffectDescription{"fade"_cc}.ToContainer();
        QTEffectRunner runner;
        // Cuts the file off at every length from one byte to one short of the whole; each piece
        // must be refused.
        for (std::size_t size = 1; size < file.size(); ++size)
            EXPECT_EQ(runner.Setup(black.View(), white.View(), 0, 30, ByteSpan(file).first(size)),
                      QTEffectRunner::kBadEffect);

        const dcOwnedPort port(Size{4, 4});
        ASSERT_EQ(runner.Setup(black.View(), white.View(), 0, 30, file), kNoError);
        ASSERT_EQ(runner.BeginSequence(port.id()), kNoError);
        runner.Start();
        // Three seconds are 180 ticks, so each step of 90 is half the way: 0, then 255 / 2 rounded
        // down to 127, then 255. Step returns true only with the last.
        for (const int grey : {0, 127, 255}) {
            EXPECT_EQ(runner.Step(), grey == 255);
            EXPECT_EQ(RedOf(port.pixels().At(2, 2)), grey);
            platform::AdvanceTestClock(platform::FromTicks(90));
        }
    });
}

TEST_F(Scenario, ATransitionLastsThreeSecondsUnlessItHasMoreFramesThanTicks) {
    struct Case {
        int frames;
        int ticksToTheEnd;
    };
    // The length is the larger of 180 ticks and the frame count: 1 and 30 frames both take 180,
    // and 240 frames take 240.
    const Case kCases[] = {{1, 180}, {30, 180}, {240, 240}};
    Run([&] {
        const Image black({4, 4}, 0xFF000000);
        const Image white({4, 4}, 0xFFFFFFFF);
        const dcOwnedPort port(Size{4, 4});
        for (const auto& [frames, ticksToTheEnd] : kCases) {
            SCOPED_TRACE(frames);
            QTEffectRunner runner;
            ASSERT_EQ(runner.Setup(black.View(), white.View(), "fade"_cc, frames), kNoError);
            ASSERT_EQ(runner.BeginSequence(port.id()), kNoError);
            runner.Start();
            EXPECT_FALSE(runner.Step());
            EXPECT_EQ(RedOf(port.pixels().At(2, 2)), 0);
            // One tick before the end the transition must still be running, and the single tick
            // after that must finish it.
            platform::AdvanceTestClock(platform::FromTicks(ticksToTheEnd - 1));
            EXPECT_FALSE(runner.Step());
            platform::AdvanceTestClock(platform::FromTicks(1));
            EXPECT_TRUE(runner.Step());
            EXPECT_EQ(RedOf(port.pixels().At(2, 2)), 255);

            // Once stopped it draws nothing more.
            port.pixels().Fill(0xFF000000);
            runner.Stop();
            EXPECT_FALSE(runner.Step());
            EXPECT_EQ(RedOf(port.pixels().At(2, 2)), 0);
        }
    });
}

}  // namespace
}  // namespace test
