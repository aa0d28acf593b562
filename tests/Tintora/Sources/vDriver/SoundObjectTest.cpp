#include <gmock/gmock.h>

#include "Gravix/audio/audio.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "tests/support/Sounds.h"

namespace {

using Tintora::RSound;

// How many steps a fade takes until FadeStep says it is over, and whether every step before the last said it goes on.
int StepsOfFade(RSound& sound) {
    for (int steps = 1; steps <= 40; ++steps)
        if (!sound.FadeStep()) return steps;
    return -1;
}

TEST(SoundObject, FadesTakeSeventeenStepsAndAnUnpreparedFadeStaysInsideTheTable) {
    const struct {
        int direction, steps;
    } cases[] = {{RSound::kFadeIn, 17}, {RSound::kFadeOut, 17}, {RSound::kNoFade, 1}, {2, 1}};
    for (const auto& one : cases) {
        RSound sound;
        sound.SetFade(one.direction);
        EXPECT_EQ(sound.GetFade(), one.direction);
        EXPECT_EQ(StepsOfFade(sound), one.steps) << one.direction;
        // A finished fade stays finished.
        EXPECT_FALSE(sound.FadeStep()) << one.direction;
    }
}

TEST(SoundObject, AMissingSoundIsCompletedAndPlaysNothing) {
    RSound sound(32123);
    EXPECT_FALSE(sound.IsLoaded());
    EXPECT_NE(sound.Play(), kNoError);
    EXPECT_TRUE(sound.IsCompleted());
    EXPECT_FALSE(sound.IsPlaying());
}

// A movie's sound is loaded before it plays, and is only put in step with the pictures when Play answers 0.
TEST(SoundObject, ALoadedSoundAnswersZeroWhenItPlaysAndASecondPlayLeavesItPlaying) {
    platform::UseTestClock();
    ASSERT_EQ(audioInit(), kNoError);
    {
        RSound sound;
        ASSERT_EQ(sound.LoadFromSource(memMakeHandle(test::SteadySound(44100).Build()).release(), true), kNoError);
        EXPECT_EQ(sound.Play(), kNoError);
        EXPECT_TRUE(sound.IsPlaying());
        EXPECT_GT(test::Peak(test::Listen(8).left), 0.1F);
        EXPECT_EQ(sound.Play(), kNoError);
        EXPECT_TRUE(sound.IsPlaying());
        EXPECT_FALSE(sound.IsCompleted());
    }
    audioTerminate();
}

// A movie that goes on from the middle starts its sound there.
TEST(SoundObject, ASoundStartsWhereItIsAskedTo) {
    platform::UseTestClock();
    ASSERT_EQ(audioInit(), kNoError);
    {
        RSound sound;
        const test::SoundRecipe quietThenLoud =
            test::MonoSound(44100, 44100, [](int frame) { return frame < 22050 ? 0.0 : 0.25; });
        ASSERT_EQ(sound.LoadFromSource(memMakeHandle(quietThenLoud.Build()).release(), true), kNoError);
        EXPECT_EQ(sound.Play(true), kNoError);
        EXPECT_LT(test::Peak(test::Listen(8).left), 0.01F);
        sound.Stop();
        EXPECT_EQ(sound.Play(true, 600), kNoError);
        EXPECT_GT(test::Peak(test::Listen(8).left), 0.1F);
    }
    audioTerminate();
}

}  // namespace
