#include <gmock/gmock.h>

#include <fstream>
#include <numbers>
#include <thread>

#include "Gravix/audio/audio.h"
#include "Tintora/Sources/vDriver/sound/RSoundInputSampler.h"
#include "Tintora/Sources/vDriver/sound/SpectrumFFT.h"
#include "tests/support/Folders.h"

namespace {

using Tintora::RSoundInputSampler;
using Tintora::SpectrumFFT;

constexpr double kBand = 22050.0 / 1024;

std::vector<std::int16_t> Tone(double frequency, int rate, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(
            std::lround(16000 * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate)));
    return samples;
}

std::size_t LoudestBin(const SpectrumFFT& fft) {
    const auto bins = fft.Bins().first(fft.Size() / 2);
    return std::ranges::max_element(bins, {}, [](auto bin) { return std::abs(bin); }) - bins.begin();
}

TEST(SpectrumFFT, ATonePeaksInItsBandAndTooManySamplesChangeNothing) {
    SpectrumFFT fft(1024, 22050);
    EXPECT_TRUE(fft.IsStale());
    const std::vector<std::int16_t> tone = Tone(100 * kBand, 22050, 1024);
    fft.AddSamples(std::span(tone).first(512));
    fft.AddSamples(std::span(tone).last(512));
    fft.Transform();
    EXPECT_FALSE(fft.IsStale());
    EXPECT_EQ(LoudestBin(fft), 100U);
    // A sine of amplitude A over N samples gives A * N / 2 in its bin.
    EXPECT_NEAR(std::abs(fft.Bins()[100]), 16000.0 * 512, 16000.0);

    fft.AddSamples(std::vector<std::int16_t>(1025, 1000));
    EXPECT_FALSE(fft.IsStale());
    fft.AddSamples(std::vector<std::int16_t>(1024, 0));
    fft.Transform();
    EXPECT_TRUE(std::ranges::all_of(fft.Bins(), [](auto bin) { return bin == std::complex<double>(); }));
}

// The microphone is SDL's disk driver, which hears a file of floats at the output rate, in real time: here silence for
// the first seconds, then the tone of bin 100 until the end. The audio is started on the test clock.
void HearTheBandOfBin100(const test::TemporaryFolder& folder, int silentSeconds, int seconds) {
    std::vector<float> heard(std::size_t{44100} * seconds);
    for (std::size_t i = std::size_t{44100} * silentSeconds; i < heard.size(); ++i)
        heard[i] =
            static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 100 * kBand * static_cast<double>(i) / 44100));
    std::ofstream(folder / "voice.raw", std::ios::binary)
        .write(reinterpret_cast<const char*>(heard.data()), static_cast<std::streamsize>(heard.size() * sizeof(float)));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", (folder / "voice.raw").c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    platform::UseTestClock();
    ASSERT_EQ(audioInit(), kNoError);
}

TEST(SoundInputSampler, TheVoiceBrushesHearTheMicrophonesPitch) {
    const test::TemporaryFolder folder;
    ASSERT_NO_FATAL_FAILURE(HearTheBandOfBin100(folder, 0, 4));

    RSoundInputSampler sampler;
    std::array<std::uint16_t, RSoundInputSampler::kBands> levels{};
    int peakBin = -1;
    int peakLevel = -1;
    EXPECT_EQ(sampler.GetSpectrum(levels, peakBin, peakLevel), RSoundInputSampler::kNotReady);
    ASSERT_EQ(sampler.Start(), kNoError);
    EXPECT_TRUE(sampler.IsRecording());
    {
        // The microphone is the first one's until it stops, and goes on recording for it.
        RSoundInputSampler second;
        EXPECT_EQ(second.Start(), RSoundInputSampler::kNotReady);
        EXPECT_FALSE(second.IsRecording());
    }
    EXPECT_TRUE(sampler.IsRecording());
    // The first buffer takes about a fifth of a second to fill.
    while (sampler.GetSpectrum(levels, peakBin, peakLevel) != kNoError) {
        std::this_thread::yield();
        platform::AdvanceTestClock(std::chrono::milliseconds(100));
        platform::Timer::FireDue();
    }
    EXPECT_EQ(peakBin, 100);
    EXPECT_GT(peakLevel, 100);
    EXPECT_EQ(levels[100], peakLevel);
    EXPECT_LT(levels[50], peakLevel / 20);

    std::array<std::uint16_t, 100> fewer{};
    EXPECT_EQ(sampler.GetSpectrum(fewer, peakBin, peakLevel), RSoundInputSampler::kNotReady);
    EXPECT_EQ(fewer[99], levels[99]);
    sampler.Stop();
    EXPECT_FALSE(sampler.IsRecording());
    // A new recording, by this sampler or another, starts from nothing heard.
    RSoundInputSampler next;
    ASSERT_EQ(next.Start(), kNoError);
    EXPECT_EQ(next.GetSpectrum(levels, peakBin, peakLevel), RSoundInputSampler::kNotReady);
    next.Stop();
    audioTerminate();
}

// While the main thread is busy the microphone fills every buffer; afterwards the sampler takes them in turn and hears
// on. The voice starts after a second of silence, so a sampler that stopped hearing keeps a silent spectrum.
TEST(SoundInputSampler, AfterABusySpellTheSamplerHearsOn) {
    const test::TemporaryFolder folder;
    ASSERT_NO_FATAL_FAILURE(HearTheBandOfBin100(folder, 1, 8));

    RSoundInputSampler sampler;
    ASSERT_EQ(sampler.Start(), kNoError);
    // Three buffers last about 0.56 s.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    std::array<std::uint16_t, RSoundInputSampler::kBands> levels{};
    int peakBin = -1;
    int peakLevel = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline && !(peakBin == 100 && peakLevel > 100)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        platform::AdvanceTestClock(std::chrono::milliseconds(100));
        platform::Timer::FireDue();
        static_cast<void>(sampler.GetSpectrum(levels, peakBin, peakLevel));
    }
    EXPECT_EQ(peakBin, 100);
    EXPECT_GT(peakLevel, 100);
    sampler.Stop();
    audioTerminate();
}

}  // namespace
