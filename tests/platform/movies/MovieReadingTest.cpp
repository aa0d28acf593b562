#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/movies/MovieReader.h"
#include "tests/support/Folders.h"
#include "tests/support/GuardedHeap.h"
#include "tests/support/Programs.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Sizes whose rows end inside a block of the scaler's vector code, and some that end with one; codecs of each kind
// of picture the scaler is given.
struct Kind {
    Size size;
    std::vector<std::string> codec;
};
const Kind kKinds[] = {
    {{1, 1}, {"-c:v", "mpeg4"}},
    {{13, 7}, {"-c:v", "mpeg4"}},
    {{198, 98}, {"-c:v", "libx264", "-pix_fmt", "yuv420p"}},
    {{200, 20}, {"-c:v", "libx264", "-pix_fmt", "yuv420p"}},
    {{202, 20}, {"-c:v", "libx264", "-pix_fmt", "yuv420p"}},
    {{204, 20}, {"-c:v", "libx264", "-pix_fmt", "yuv420p"}},
    {{556, 14}, {"-c:v", "libx264", "-pix_fmt", "yuv420p"}},
    {{720, 20}, {"-c:v", "libx264", "-pix_fmt", "yuv420p"}},
    {{721, 13}, {"-c:v", "mpeg4"}},
    {{721, 13}, {"-c:v", "libx264", "-pix_fmt", "yuv444p"}},
    {{99, 31}, {"-c:v", "mpeg1video", "-f", "mpeg"}},
    {{157, 9}, {"-c:v", "png"}},
    {{1920, 1080}, {"-c:v", "libx264", "-pix_fmt", "yuv420p"}},
};

std::string Name(const Kind& kind) {
    return std::to_string(kind.size.width) + "x" + std::to_string(kind.size.height) + " " + kind.codec[1];
}

// Half a second of FFmpeg's test pattern, whose every column differs from the next.
fs::path MakeMovie(const fs::path& folder, const Kind& kind) {
    const fs::path file = folder / (std::to_string(kind.size.width) + "x" + std::to_string(kind.size.height) + "-" +
                                    kind.codec[1] + (kind.codec.back() == "mpeg" ? ".mpg" : ".mov"));
    std::vector<std::string> arguments = {
        "-y",
        "-loglevel",
        "error",
        "-f",
        "lavfi",
        "-i",
        "testsrc=r=25:d=0.5:s=" + std::to_string(kind.size.width) + "x" + std::to_string(kind.size.height)};
    arguments.insert(arguments.end(), kind.codec.begin(), kind.codec.end());
    arguments.push_back(file.string());
    const test::ProgramResult made = test::RunProgram("ffmpeg", arguments);
    EXPECT_EQ(made.exitStatus, 0) << made.errors;
    return file;
}

// The first picture as FFmpeg's own program decodes it, in our layout of pixels.
Image DecodedByFfmpeg(const fs::path& movie, Size size) {
    const test::ProgramResult decoded =
        test::RunProgram("ffmpeg", {"-loglevel", "error", "-i", movie.string(), "-frames:v", "1", "-sws_flags",
                                    "bilinear", "-f", "rawvideo", "-pix_fmt", "bgra", "-"});
    Image picture(size);
    const std::size_t bytes = static_cast<std::size_t>(size.width) * size.height * 4;
    EXPECT_EQ(decoded.output.size(), bytes) << decoded.errors;
    if (decoded.output.size() == bytes) std::memcpy(picture.View().pixels, decoded.output.data(), bytes);
    return picture;
}

int Difference(Pixel a, Pixel b) {
    return std::max(
        {std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

TEST(MovieReading, EveryColumnOfAMovieOfAnyWidthShowsAsFfmpegDecodesIt) {
    const test::TemporaryFolder folder;
    for (const Kind& kind : kKinds) {
        const fs::path file = MakeMovie(folder.Path(), kind);
        Status status = kNoError;
        const std::unique_ptr<MovieReader> movie = OpenMovieFile(file, status);
        ASSERT_TRUE(movie) << Name(kind) << " " << status;
        ASSERT_EQ(movie->GetSize(), kind.size) << Name(kind);
        const Image ours(kind.size, 0);
        ASSERT_TRUE(movie->RenderFrame(0, ours.View())) << Name(kind);
        const Image theirs = DecodedByFfmpeg(file, kind.size);

        // The scalers may round a channel apart, and no more.
        int worst = 0, worstColumn = -1;
        for (int y = 0; y < kind.size.height; ++y)
            for (int x = 0; x < kind.size.width; ++x)
                if (const int d = Difference(ours.View().At(x, y), theirs.View().At(x, y)); d > worst)
                    worst = d, worstColumn = x;
        EXPECT_LE(worst, 2) << Name(kind) << ", in column " << worstColumn;
        EXPECT_FALSE(movie->IsDamaged()) << Name(kind);
    }
}

// The scaler writes a row's pixels in blocks; a block that runs past the end of the memory it writes into would
// damage whatever the heap keeps there.
TEST(MovieReading, PlayingAMovieOfAnyWidthWritesNothingOutsideItsPictures) {
    const test::TemporaryFolder folder;
    for (const Kind& kind : kKinds) {
        const fs::path file = MakeMovie(folder.Path(), kind);
        const std::size_t broken = test::BrokenHeapGuards();
        {
            Status status = kNoError;
            const std::unique_ptr<MovieReader> movie = OpenMovieFile(file, status);
            ASSERT_TRUE(movie) << Name(kind);
            const Image picture(kind.size);
            for (const double seconds : {0.0, 0.2, 0.4, 0.1, 0.0})
                EXPECT_TRUE(movie->RenderFrame(seconds, picture.View())) << Name(kind) << " at " << seconds;
        }
        EXPECT_EQ(test::BrokenHeapGuards(), broken) << Name(kind);
    }
}

// Six tones at half of full scale, which added up for two speakers would pass it by far.
TEST(MovieReading, TheSoundOfAMovieOfSixChannelsIsMixedDownToTwoWithoutPassingFullScale) {
    const test::TemporaryFolder folder;
    const fs::path file = folder / "Surround.mov";
    const test::ProgramResult made = test::RunProgram(
        "ffmpeg", {"-y", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=r=10:d=0.5:s=32x24", "-f", "lavfi", "-i",
                   "aevalsrc=0.5*sin(440*2*PI*t)|0.5*sin(440*2*PI*t)|0.5*sin(440*2*PI*t)|0.5*sin(440*2*PI*t)|"
                   "0.5*sin(440*2*PI*t)|0.5*sin(440*2*PI*t):c=5.1:s=44100:d=0.5",
                   "-c:v", "mpeg4", "-c:a", "pcm_s16le", "-shortest", file.string()});
    ASSERT_EQ(made.exitStatus, 0) << made.errors;
    Status status = kNoError;
    const std::unique_ptr<MovieReader> movie = OpenMovieFile(file, status);
    ASSERT_TRUE(movie) << status;
    const std::shared_ptr<const SoundSamples> sound = movie->ReadSound();
    ASSERT_TRUE(sound);
    ASSERT_EQ(sound->channels, 2);
    ASSERT_FALSE(sound->samples.empty());
    float peak = 0;
    for (const float sample : sound->samples) peak = std::max(peak, std::abs(sample));
    EXPECT_LE(peak, 1.0F);
    EXPECT_GT(peak, 0.3F);
}

}  // namespace
