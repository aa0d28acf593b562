/*
 * Checks how sound files are opened and their tags read: in bounded memory for a damaged header,
 * with refusal of a playlist, and with a mixdown to stereo that stays in range. Most input is made
 * in a temporary folder.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/audio/SoundFile.h"
#include "tests/support/Folders.h"
#include "tests/support/SoundFiles.h"

namespace platform {
namespace {

// Linux gives this figure in kibibytes. It is a high-water mark that never falls, so a difference
// between two calls shows only growth beyond the earlier peak.
long PeakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(SoundFile, ADamagedHeaderThatAsksForGigabytesIsReadInLittleMemory) {
    // A WAV file of 399 bytes whose list of tags claims almost 2 GB.
    const std::filesystem::path file = test::SourceFolder() / "fuzz/regressions/SoundFile/info-list-of-gigabytes.wav";
    const long before = PeakKibibytes();
    static_cast<void>(ReadSoundTags(file));
    Status status = kNoError;
    static_cast<void>(SoundFile::Open(file, status));
    // 256 << 10 kibibytes are 256 MiB, far below the size that the tags claim.
    EXPECT_LT(PeakKibibytes() - before, 256 << 10);
}

TEST(SoundFile, APlayListIsNoSoundAndOpensNoOtherFile) {
    const test::TemporaryFolder folder;
    Status status = kNoError;
    {
        const AudioFormat format{.sampleRate = 8000, .channels = 1};
        const auto writer = SoundFileWriter::Create(folder / "real.wav", "WAVE"_cc, kNativeCompression, format, status);
        ASSERT_TRUE(writer);
        ASSERT_EQ(writer->Write(std::vector<float>(8000, 0.25F)), kNoError);
        ASSERT_EQ(writer->Finish(), kNoError);
    }
    // Shows that the sound is readable by itself, so the refusals below cannot come from a bad
    // target.
    ASSERT_TRUE(ReadSoundTags(folder / "real.wav"));
    test::WriteFile(folder / "tune.ffconcat", "ffconcat version 1.0\nfile real.wav\n");
    EXPECT_FALSE(ReadSoundTags(folder / "tune.ffconcat"));
    EXPECT_FALSE(SoundFile::Open(folder / "tune.ffconcat", status));
}

TEST(SoundFile, ASoundOfSixChannelsIsMixedDownToTwoWithoutPassingFullScale) {
    const test::TemporaryFolder folder;
    // Six tones at two thirds of full scale, which added up would pass it by far.
    test::MakeSoundFile(folder / "surround.wav", {.frames = 22050, .channels = 6, .bits = 16, .rate = 44100});
    Status status = kNoError;
    const auto sound = SoundFile::Open(folder / "surround.wav", status);
    ASSERT_TRUE(sound) << status;
    ASSERT_EQ(sound->Format().channels, 2);
    std::vector<float> samples(22050 * 2);
    ASSERT_EQ(sound->Read(0, samples), kNoError);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_LE(peak, 1.0F);
    // The lower bound keeps silence, or a mix turned down too far, from passing.
    EXPECT_GT(peak, 0.3F);
}

}  // namespace
}  // namespace platform
