/*
 * Builds small movies from plain colours and a tone, has FlattenMovie write them to a file, and
 * judges that file with FFmpeg's programs. Probe reads its properties, FrameAt fetches one picture
 * and VolumeBetween measures the sound. Movie times are counted in 600ths of a second, while the
 * helpers here take seconds. Other tests cover how Fill lays a source into its place, what a
 * cancel leaves on disk, and widths that are awkward for the scaler.
 */
#include "platform/movies/MovieFlattening.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "platform/graphics/PictureCodecs.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace {

namespace fs = std::filesystem;
using platform::EditableMovie;
using platform::Pixel;
using platform::Size;
using namespace platform;
using platform::MovieEdit;
using testing::HasSubstr;

constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kBlue = 0xFF0000FF;

std::shared_ptr<platform::StillPicture> Still(Size size, Pixel color) {
    return std::make_shared<platform::StillPicture>(platform::Image(size, color));
}

// A tone of `seconds` at 22050 frames a second, in one channel.
std::shared_ptr<platform::SoundSamples> Tone(double seconds) {
    // Half of full scale gives a mean level of about -9 dB, well above the -20 that the test asks
    // for. A tone of 0.5 seconds holds 220 whole waves, so its repeats join without a jump.
    auto sound = std::make_shared<platform::SoundSamples>(platform::SoundSamples{.sampleRate = 22050, .channels = 1});
    for (int i = 0; i < static_cast<int>(seconds * 22050); ++i)
        sound->samples.push_back(0.5F * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / 22050)));
    return sound;
}

std::string Probe(const fs::path& file, const std::string& entries) {
    // The "nw=1" drops the section lines and leaves bare "key=value" lines. Callers rely on that
    // when they cut off a key by its length or look for two neighbouring lines.
    return test::RunProgram("ffprobe", {"-v", "error", "-show_entries", entries, "-of", "default=nw=1", file.string()})
        .output;
}

platform::Image FrameAt(const fs::path& movie, double seconds) {
    const test::TemporaryFolder folder;
    test::RunProgram("ffmpeg", {"-v", "error", "-ss", std::to_string(seconds), "-i", movie.string(), "-frames:v", "1",
                                (folder / "frame.png").string()});
    platform::DecodedPicture picture;
    EXPECT_EQ(platform::DecodePicture(test::ReadFile(folder / "frame.png"), picture), 0) << seconds;
    return picture.image;
}

// The loudness of the sound between two times, in dB, as FFmpeg measures it.
double VolumeBetween(const fs::path& movie, double from, double to) {
    // The volumedetect filter reports through the log at level info and on the error stream, so
    // "-v error" would silence it. The option -t takes a length, hence to - from.
    const std::string output =
        test::RunProgram("ffmpeg", {"-v", "info", "-ss", std::to_string(from), "-t", std::to_string(to - from), "-i",
                                    movie.string(), "-af", "volumedetect", "-f", "null", "-"})
            .errors;
    const auto at = output.find("mean_volume: ");
    // The 13 skips "mean_volume: " itself, and stod stops at the unit after the number. A missing
    // report gives -1000, which reads as silence: it fails a test for loudness and passes one for
    // quiet.
    return at == std::string::npos ? -1000 : std::stod(output.substr(at + 13));
}

// H.264 is lossy and stores colours in another form, so a channel may be up to 23 away. Alpha is
// not compared.
bool Near(Pixel a, Pixel b) {
    return std::abs(RedOf(a) - RedOf(b)) < 24 && std::abs(GreenOf(a) - GreenOf(b)) < 24 &&
           std::abs(BlueOf(a) - BlueOf(b)) < 24;
}

TEST(EditableMovie, ASourceShorterThanItsPlaceIsRepeatedOrStretched) {
    const EditableMovie movie({10, 10});
    struct Case {
        double sourceLength;
        bool stretch;
        std::vector<std::pair<platform::MovieTime, platform::MovieTime>> edits;  // Start and length.
        double lastSourceDuration;
    };
    // The place is 1500 units, or 2.5 seconds. A source of 1 second fills 600 + 600 + 300 units,
    // and the last edit uses just 0.5 seconds of it; stretched, one edit uses the whole second. A
    // source of 4 seconds is cut to 2.5, and one without a length gets a single edit with duration
    // 0.
    const Case kCases[] = {
        {1.0, false, {{300, 600}, {900, 600}, {1500, 300}}, 0.5},
        {1.0, true, {{300, 1500}}, 1.0},
        {4.0, false, {{300, 1500}}, 2.5},
        {0.0, false, {{300, 1500}}, 0.0},
    };
    for (const Case& c : kCases) {
        const std::vector<MovieEdit> edits = movie.Fill(300, 1500, c.sourceLength, c.stretch);
        std::vector<std::pair<platform::MovieTime, platform::MovieTime>> placed;
        for (const MovieEdit& edit : edits) placed.emplace_back(edit.start, edit.duration);
        EXPECT_EQ(placed, c.edits) << c.sourceLength << c.stretch;
        EXPECT_DOUBLE_EQ(edits.back().sourceDuration, c.lastSourceDuration);
    }
    // 1740 / 600 is 2.9 seconds.
    EXPECT_EQ(movie.ToMilliseconds(1740), 2900) << "2.9 seconds are not cut to 2";
}

TEST(MovieFlattening, AMovieBecomesAVideoAndASoundTrackThatOtherPlayersRead) {
    const test::TemporaryFolder folder;
    const fs::path file = folder / "Show.mov";
    EditableMovie movie({200, 150});
    movie.AddPictureTrack(Still({20, 15}, kRed), {0, 0, 200, 150}, 0).edits = {{0, 600, 0, 0}};
    // Lower layer numbers lie in front. From 600 to 1200 this blue covers x from 100 to 200, and
    // the red of layer 1 shows to its left.
    auto& blue = movie.AddPictureTrack(Still({20, 15}, kBlue), {100, 0, 200, 150}, 0);
    blue.edits = {{600, 600, 0, 0}};
    // Behind the blue half, so that only its left half shows.
    movie.AddPictureTrack(Still({20, 15}, kRed), {0, 0, 200, 150}, 1).edits = {{600, 600, 0, 0}};
    // The tone fills only the first 600 units, in two edits of 300, and leaves the second half of
    // the movie silent.
    movie.AddSoundTrack(Tone(0.5)).edits = movie.Fill(0, 600, 0.5, false);

    std::vector<double> progress;
    ASSERT_EQ(platform::FlattenMovie(movie, file,
                                     {.progress =
                                          [&](double done) {
                                              progress.push_back(done);
                                              return true;
                                          }}),
              0);
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);

    const std::string streams = Probe(file, "stream=codec_name,codec_type,width,height,time_base");
    EXPECT_THAT(streams, HasSubstr("codec_name=h264"));
    EXPECT_THAT(streams, HasSubstr("width=200\nheight=150"));
    EXPECT_THAT(streams, HasSubstr("time_base=1/600"));
    EXPECT_THAT(streams, HasSubstr("codec_name=aac"));
    // The edits end at 1200 units, which is 2 seconds; substr(9) removes "duration=".
    EXPECT_NEAR(std::stod(Probe(file, "format=duration").substr(9)), 2.0, 0.05);
    EXPECT_THAT(Probe(file, "format=format_name"), HasSubstr("mov"));
    const std::string bytes(platform::AsText(test::ReadFile(file)));
    EXPECT_LT(bytes.find("moov"), bytes.find("mdat")) << "the index comes before the data";

    // Both times lie in the middle of a one-second part, away from the change at 1.0.
    const platform::Image first = FrameAt(file, 0.5), second = FrameAt(file, 1.5);
    EXPECT_TRUE(Near(first.View().At(150, 75), kRed));
    EXPECT_TRUE(Near(second.View().At(50, 75), kRed));
    EXPECT_TRUE(Near(second.View().At(150, 75), kBlue));
    // The half-second tone, repeated over the first second, and silence after it.
    EXPECT_GT(VolumeBetween(file, 0.1, 0.9), -20);
    // Nothing is measured between 0.9 and 1.2, since AAC codes sound in overlapping blocks and the
    // end of the tone may spread a little past 1.0.
    EXPECT_LT(VolumeBetween(file, 1.2, 1.9), -60);
}

TEST(MovieFlattening, ACancelLeavesTheOldFileAndNoOther) {
    const test::TemporaryFolder folder;
    const fs::path file = folder / "Show.mov";
    test::WriteFile(file, "old");
    EditableMovie movie({64, 48});
    movie.AddPictureTrack(Still({8, 8}, kRed), {0, 0, 64, 48}, 0).edits = {{0, 6000, 0, 0}};
    int frames = 0;
    // The tenth report returns false, which asks for the cancel. At 6000 units the movie lasts 10
    // seconds.
    EXPECT_EQ(platform::FlattenMovie(movie, file, {.progress = [&](double) { return ++frames < 10; }}),
              platform::kUserCancelledError);
    EXPECT_EQ(platform::AsText(test::ReadFile(file)), "old");
    // The folder must hold Show.mov and nothing else, so a cancel may leave no partly written file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

}  // namespace

namespace {

// The scaler reads the rendered pictures a block of pixels at a time, past the end of each row.
TEST(MovieFlattening, AMovieOfAnyWidthIsMadeWithEveryColumn) {
    const test::TemporaryFolder folder;
    for (const Size size : {Size{2, 2}, Size{198, 14}, Size{556, 14}, Size{722, 12}}) {
        // The name is the same for each size, so every round after the first also replaces an
        // existing movie.
        const fs::path file = folder / "Show.mov";
        EditableMovie movie(size);
        // The picture has the movie's own size and fills it, so every column has to come out red.
        movie.AddPictureTrack(Still(size, kRed), Rect::OfSize(size), 0).edits = {{0, 300, 0, 0}};
        ASSERT_EQ(platform::FlattenMovie(movie, file, {}), 0) << size.width;
        const platform::Image picture = FrameAt(file, 0.1);
        // Stopping at a wrong size keeps the loop below from reading columns that the picture does
        // not have.
        ASSERT_EQ(picture.GetSize(), size);
        for (int x = 0; x < size.width; ++x)
            EXPECT_TRUE(Near(picture.View().At(x, size.height / 2), kRed)) << size.width << " in column " << x;
    }
}

}  // namespace
