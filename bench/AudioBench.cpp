// Mixing, with the read-ahead thread's time counted in, and the time from a start to the first samples.
#include <benchmark/benchmark.h>

#include <future>

#include "Gravix/audio/audio.h"
#include "platform/audio/AudioFormat.h"
#include "tests/support/Sounds.h"

namespace {

constexpr int kSounds = 16;
constexpr int kSeconds = 10;

// The cue at frame 0 is reported while the first slice is rendered for the device.
void StartToOutput(benchmark::State& state) {
    // The last argument keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (audioInit() != kNoError || platform::IsTestClockInUse()) return state.SkipWithError("needs the real clock");
    test::SoundRecipe recipe = test::Tone(22050, 22050);
    recipe.chunks = {'C', 'u', 'e', '#', 0, 0, 0, 8, 0, 1, 0, 0, 0, 0, 1, '!'};
    const OwnedHandle data = memMakeHandle(recipe.Build());
    for (auto _ : state) {
        // A promise can be fulfilled only once, so each round needs its own. The callback holds it
        // by reference, which is why the round must not end before the cue has come.
        std::promise<void> heard;
        const audioHandle sound = audioNewFromHandle(data.get());
        (void)audioOpen(sound);
        (void)audioPlay(sound, [&](audioHandle, const audioNotice& notice) {
            if (notice.code == audioNotice::Code::kCue) heard.set_value();
        });
        // Blocks until the callback has run, so the measured time covers making, opening and
        // starting the sound. Without a cue this would wait for ever.
        heard.get_future().wait();
        audioDispose(sound);
    }
    audioTerminate();
}
// The round is mostly waiting, which costs hardly any CPU time, so the wall clock has to be the
// measure.
BENCHMARK(StartToOutput)->UseRealTime()->Unit(benchmark::kMillisecond);

void SixteenSounds(benchmark::State& state) {
    platform::UseTestClock();
    if (audioInit() != kNoError) return state.SkipWithError("the audio engine did not start");
    const int rate = static_cast<int>(state.range(0));
    // The length is given in frames, so it grows with the rate and the tone lasts ten seconds at
    // either one.
    const OwnedHandle data = memMakeHandle(test::Tone(kSeconds * rate, rate).Build());
    for (auto _ : state) {
        std::array<audioHandle, kSounds> sounds{};
        for (audioHandle& sound : sounds) {
            sound = audioNewFromHandle(data.get(), kAudioStaysInPlace, Point{100, 0});
            (void)audioOpen(sound);
            (void)audioPlay(sound);
        }
        // Slices of 512 frames, heard eight at a time. At an output rate of 44100, say, ten
        // seconds are 861 slices, which takes 108 calls and runs slightly past the end.
        for (int slice = 0; slice < kSeconds * platform::kOutputSampleRate / 512; slice += 8) test::Listen(8);
        for (const audioHandle sound : sounds) audioDispose(sound);
    }
    // Seconds of sound per second of CPU time: rounds that cost 0.05 s each give 10 / 0.05 = 200.
    state.counters["times real time"] = {kSeconds, benchmark::Counter::kIsIterationInvariantRate};
    audioTerminate();
}
// Counts the CPU time of all threads of the process; otherwise the work of the read-ahead thread
// would be left out.
BENCHMARK(SixteenSounds)->Arg(22050)->Arg(44100)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
