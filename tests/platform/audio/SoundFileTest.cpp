#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/audio/SoundFile.h"
#include "tests/support/Folders.h"

namespace platform {
namespace {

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
    ASSERT_TRUE(ReadSoundTags(folder / "real.wav"));
    test::WriteFile(folder / "tune.ffconcat", "ffconcat version 1.0\nfile real.wav\n");
    EXPECT_FALSE(ReadSoundTags(folder / "tune.ffconcat"));
    EXPECT_FALSE(SoundFile::Open(folder / "tune.ffconcat", status));
}

}  // namespace
}  // namespace platform
