#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/easel/REasel.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/Speaker.h"
#include "platform/system/Memory.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/HeapGrowth.h"
#include "tests/support/Sounds.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;

// What was heard since the last call is dropped first: it is kept for a test, up to a minute of it.
std::ptrdiff_t Held() {
    platform::TakeHeardSound();
    std::ptrdiff_t held = 0;
    Do([&] { held = static_cast<std::ptrdiff_t>(platform::HeapBytesInUse()); });
    return held;
}

// From the first sample that is not silent: the output may run a while before the sound starts.
// In steps, so that what is heard meanwhile is never kept long.
void WaitListening(platform::Duration duration) {
    for (platform::Duration waited{}; waited < duration; waited += 1s) {
        Wait(std::min<platform::Duration>(1s, duration - waited));
        platform::TakeHeardSound();
    }
}

void HeardFor(platform::Duration duration, std::vector<float>& heard) {
    Wait(duration);
    const std::vector<float> left = platform::TakeHeardSound().left;
    heard.assign(std::ranges::find_if(left, [](float sample) { return sample != 0; }), left.end());
}

// A sound on the open page holds its bytes while it is silent, and a player with a ring of up to 15 s of frames only
// while it sounds: not after its first play, its end or its stop. A sound that the ring holds whole sounds the same
// from each new player.
TEST_F(Scenario, ASilentPageSoundHoldsOnlyItsBytesAndSoundsTheSameEachTime) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    const auto sound = [] { return Page().GetData().FindExistingObject(kSoundObject); };
    const auto play = [] { Do([] { FindEasel()->Receive({EaselMessage::kPlay}); }); };
    for (const int seconds : {10, 60}) {
        Run([&] {
            const Bytes tone = Tone(seconds * 22050, 22050).Build();
            const std::ptrdiff_t ring =
                std::min(seconds, 15) * std::ptrdiff_t{platform::kOutputSampleRate} * 2 * std::ptrdiff_t{sizeof(float)};
            // Kept ahead, so that what they hold is counted before.
            std::vector<float> first, again;
            first.reserve(2 * platform::kOutputSampleRate);
            again.reserve(2 * platform::kOutputSampleRate);
            Wait(3s);
            const std::ptrdiff_t before = Held();
            Do([&] { FindEaselCanvas()->InsertObject(*Item(kSoundObject, tone)); });
            ASSERT_TRUE(sound());
            // A sound that comes from a library plays at once.
            EXPECT_TRUE(sound()->IsPlaying());
            WaitListening(std::chrono::seconds(seconds + 1));
            const std::ptrdiff_t atRest = Held() - before;

            play();
            HeardFor(1s, first);
            EXPECT_TRUE(sound()->IsPlaying());
            const std::ptrdiff_t playing = Held() - before;
            WaitListening(std::chrono::seconds(seconds));
            EXPECT_FALSE(sound()->IsPlaying());
            Wait(1s);
            const std::ptrdiff_t ended = Held() - before;

            play();
            HeardFor(1s, again);
            Do([] { FindEasel()->StopActivity(); });
            Wait(1s);
            EXPECT_FALSE(sound()->IsPlaying());
            const std::ptrdiff_t stopped = Held() - before;
            std::printf(
                "A sound of %d s (%zu bytes) holds %td bytes after it first played, %td while it plays, %td "
                "after its end and %td after it is stopped\n",
                seconds, tone.size(), atRest, playing, ended, stopped);

            // Whatever else the page holds, the ring goes with the sound's end or its stop.
            EXPECT_GE(playing, ring) << seconds;
            for (const std::ptrdiff_t silent : {atRest, ended, stopped})
                EXPECT_LT(silent, playing - ring + 65536) << seconds;
            if (seconds > 15) return;
            for (const std::ptrdiff_t silent : {atRest, ended, stopped}) EXPECT_LT(silent, std::ssize(tone) + 65536);
            // The sound from a player made again is the same to the sample.
            const std::size_t common = std::min(first.size(), again.size());
            ASSERT_GE(common, std::size_t{platform::kOutputSampleRate} / 2);
            EXPECT_GT(Peak(first), 0.4);
            EXPECT_TRUE(std::equal(first.begin(), first.begin() + common, again.begin()));
        });
    }
}

}  // namespace
}  // namespace test
