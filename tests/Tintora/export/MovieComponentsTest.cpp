/*
 * Checks how pictures, sounds and whole movies become tracks of an exported movie. Each test that
 * needs a record takes one from MakeRecord, adds tracks directly or through an RMovieComponent,
 * and then reads the record's movie. A component is prepared first and added afterwards. Times go
 * in as milliseconds and come out in units of 600 to a second, so 500 becomes 300.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Gravix/audio/audio.h"
#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Gravix/graphics/dcScopes.h"
#include "Gravix/graphics/effects/EffectDescription.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/export/movies/ExportMovieRecord.h"
#include "Tintora/export/movies/ExportPictures.h"
#include "Tintora/export/movies/RMovieComponent.h"
#include "platform/base/ScopeExit.h"
#include "platform/files/Folders.h"
#include "tests/support/Programs.h"
#include "tests/support/Sounds.h"

namespace test {
namespace {

using namespace Tintora;
using platform::EditableMovie;
using platform::MovieEdit;

// The frame is set before the file is created. The record comes back even if one of these steps
// fails, since EXPECT_EQ only notes the failure, and the tests then use record.movie without
// checking it.
ExportMovieRecord MakeRecord() {
    ExportMovieRecord record;
    const Rect frame{0, 0, 600, 452};
    EXPECT_EQ(SetExportMovieFrame(record, &frame), kNoError);
    EXPECT_EQ(CreateExportMovieFile(record, tFilePath("unused.mov")), kNoError);
    return record;
}

std::shared_ptr<platform::PictureSource> Still() {
    return std::make_shared<platform::StillPicture>(platform::Image(Size{200, 100}, 0xFFFF0000));
}

// A movie of 200 x 100 whose one picture lasts `seconds`.
EditableMovie MovieOf(double seconds) {
    EditableMovie movie(Size{200, 100});
    // Zero seconds give a length of zero, which the case of a source without length depends on.
    const auto length = static_cast<platform::MovieTime>(seconds * movie.GetTimeScale());
    movie.AddPictureTrack(Still(), Rect{0, 0, 200, 100}, 0).edits = movie.Fill(0, length, 0, false);
    return movie;
}

// Keeps only the place and length of each edit in the movie, so a comparison says nothing about
// which part of the source the edit plays.
std::vector<std::pair<platform::MovieTime, platform::MovieTime>> SpansOf(const std::vector<MovieEdit>& edits) {
    std::vector<std::pair<platform::MovieTime, platform::MovieTime>> spans;
    for (const MovieEdit& edit : edits) spans.emplace_back(edit.start, edit.duration);
    return spans;
}

// 2500 ms are 1500 units, which a source of 600 fills with two whole rounds and a last one cut to
// 300. With 800 ms from 1000 ms on, the single edit starts at 600 and is cut to 480.
TEST(MovieTracks, ASourceRepeatsUntilTheDurationIsFilledAndTheLastTimeIsCut) {
    using Spans = std::vector<std::pair<platform::MovieTime, platform::MovieTime>>;
    struct Case {
        double sourceSeconds;
        std::int64_t duration, start;
        Spans expected;
    };
    const Case cases[] = {
        {1.0, 2500, 0, {{0, 600}, {600, 600}, {1200, 300}}},
        {1.0, 0, 500, {{300, 600}}},  // its own length
        {1.0, 800, 1000, {{600, 480}}},
        // A source without length is placed once instead of filling the duration for ever.
        {0.0, 3000, 0, {}},
    };
    for (const Case& test : cases) {
        ExportMovieRecord record = MakeRecord();
        ASSERT_EQ(AddMovieTracks(record, MovieOf(test.sourceSeconds), 0, 0, 200, 100, 0, test.duration, test.start),
                  kNoError);
        // The track is made even for the source without length; only its list of edits is empty.
        ASSERT_EQ(record.movie->GetPictureTracks().size(), 1u);
        EXPECT_EQ(SpansOf(record.movie->GetPictureTracks()[0].edits), test.expected) << test.sourceSeconds;
    }
}

// A negative duration is an upper limit: -2500 leaves the sound its own 600 units, while -400 cuts
// it to 240. A positive one is filled by repeating or, with stretch, by a single edit of 1500. A
// start of -1 puts the sound at the end of what the movie already holds, here 1200.
TEST(MovieTracks, MediaTakesItsOwnLengthAtMostTheLengthAskedAndCanGoAtTheEnd) {
    using Spans = std::vector<std::pair<platform::MovieTime, platform::MovieTime>>;
    struct Case {
        const char* what;
        std::int64_t start, duration;
        bool stretch;
        Spans expected;
    };
    // A sound of one second, after a picture that ends at two seconds.
    const Case cases[] = {
        {"its own length", 500, 0, false, {{300, 600}}},
        {"repeated", 0, 2500, false, {{0, 600}, {600, 600}, {1200, 300}}},
        {"stretched", 0, 2500, true, {{0, 1500}}},
        {"at most longer", 0, -2500, false, {{0, 600}}},
        {"at most shorter", 0, -400, false, {{0, 240}}},
        {"at the end", -1, 0, false, {{1200, 600}}},
    };
    // 1000 samples in one channel at a rate of 1000 last one second, or 600 units.
    auto sound = std::make_shared<platform::SoundSamples>();
    sound->sampleRate = 1000;
    sound->channels = 1;
    sound->samples.assign(1000, 0.5F);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new record, or sounds of earlier cases would add to the track count
        // and move the end that a start of -1 refers to.
        ExportMovieRecord record = MakeRecord();
        ASSERT_EQ(AddPictureFileTrack(record, Still(), 0, 2000, Rect{0, 0, 200, 100}, 3, false), kNoError);
        EXPECT_EQ(record.movie->GetPictureTracks()[0].layer, 3);
        ASSERT_EQ(InsertMediaFileTrack(record, sound, c.start, c.duration, c.stretch), kNoError);
        ASSERT_EQ(record.movie->GetSoundTracks().size(), 1u);
        EXPECT_EQ(SpansOf(record.movie->GetSoundTracks()[0].edits), c.expected);
    }
    // A null source, here typed as a picture, is answered with a parameter error.
    ExportMovieRecord record = MakeRecord();
    EXPECT_EQ(InsertMediaFileTrack(record, std::shared_ptr<platform::PictureSource>(), 0, 1000, false),
              platform::kParameterError);
}

// No effect file is a plain cut; a file that names no effect must fail the export rather than pass for a cut.
TEST(MovieComponents, ATransitionIsMadeFromNoEffectOrAWholeOneButNotFromADamagedOne) {
    Bytes damaged = EffectDescription{.type = "dslv"_cc}.ToContainer();
    // Only the tail is lost, so the damaged effect still begins like the whole one below.
    damaged.resize(damaged.size() - 5);
    const Bytes whole = EffectDescription{.type = "dslv"_cc}.ToContainer();
    EXPECT_NE(MakeTransitionPicture(Still(), Still(), {}, 1.0), nullptr);
    EXPECT_NE(MakeTransitionPicture(Still(), Still(), whole, 1.0), nullptr);
    EXPECT_EQ(MakeTransitionPicture(Still(), Still(), damaged, 1.0), nullptr);
    EXPECT_EQ(MakeTransitionPicture(Still(), Still(), AsBytes("no effect here"), 1.0), nullptr);
}

TEST(MovieTracks, AreScaledIntoTheirPlaceAndKeepTheirOrderFromBackToFront) {
    EditableMovie source(Size{200, 100});
    // The layers are added out of order, so the order in the record has to come from the layer
    // numbers. Only layer 0 is flipped, which marks it: added second, it must come out last.
    for (const int layer : {2, 0, 1}) {
        platform::PictureTrack& track = source.AddPictureTrack(Still(), Rect{0, 0, 100, 50}, layer);
        track.edits = source.Fill(0, 600, 0, false);
        track.flipHorizontally = layer == 0;
    }
    ExportMovieRecord record = MakeRecord();
    // The width of -50 halves the track's 100 to 50, and the height of 200 doubles its 50 to 100.
    // Placed at 10, 20 that makes {10, 20, 60, 120}. The layers count up from the 5 given here, so
    // three tracks take 5 to 7.
    ASSERT_EQ(AddMovieTracks(record, source, 10, 20, -50, 200, 5, 1000, 0), kNoError);
    const auto& tracks = record.movie->GetPictureTracks();
    ASSERT_EQ(tracks.size(), 3u);
    // Half as wide as the source, twice as high.
    EXPECT_EQ(tracks[0].frame, (Rect{10, 20, 60, 120}));
    EXPECT_EQ(tracks[0].layer, 5);
    EXPECT_EQ(tracks[2].layer, 7);
    EXPECT_TRUE(tracks[2].flipHorizontally) << "the source's front track comes last";

    // Flattening lets the movie go, also when it is cancelled.
    ASSERT_EQ(FlattenExportMovie(record, [](double) { return false; }), platform::kUserCancelledError);
    EXPECT_FALSE(record.movie);
}

// The same small picture is offered as a compressed block and as a plain bitmap. An empty block
// means there is nothing to prepare, which has its own status; a block that has been cut short,
// even by its last byte, is a parameter error.
TEST(MovieComponents, APictureIsPreparedOnlyFromAWholeBlock) {
    const platform::Image green(Size{4, 2}, 0xFF00FF00);
    const Bytes raw = dcBuildBitmap(green.View());
    const dcOwnedPort port(green.GetSize());
    CopyPixels(port.pixels(), green.View());
    const OwnedHandle jpeg = CompressGWorldToJPEG(port.pixelMap(), 80);
    // This is a view into the handle's memory, so the handle must stay alive until the cases have
    // copied their bytes.
    const ByteSpan block = memBytes(jpeg);
    struct Case {
        Bytes media;
        Status expected;
    };
    const Case cases[] = {
        {{}, kNothingPrepared},
        // Shorter than the header of a compressed picture.
        {Bytes(block.begin(), block.begin() + 20), platform::kParameterError},
        {Bytes(block.begin(), block.end() - 1), platform::kParameterError},
        {Bytes(block.begin(), block.end()), kNoError},
        {raw, kNoError},
    };
    for (const Case& test : cases) {
        ExportMovieRecord record = MakeRecord();
        RMovieComponent picture(&record, MovieComponentKind::kComponentPicture, Rect{0, 0, 4, 2}, 1000, 0);
        EXPECT_EQ(picture.Prepare(test.media), test.expected) << test.media.size();
        // Adding succeeds even after a failed Prepare and simply adds no track, so a caller learns
        // of bad media from Prepare's status alone.
        EXPECT_EQ(picture.AddToMovie(), kNoError);
        EXPECT_EQ(record.movie->GetPictureTracks().size(), test.expected == kNoError ? 1u : 0u);
    }
}

// Finds the files by a part of their name, so the test that counts them needs a temporary folder
// without others named alike.
std::vector<std::filesystem::path> MediaFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(platform::TemporaryItemsFolder()))
        if (entry.path().filename().string().find("cnqt") != std::string::npos) files.push_back(entry.path());
    return files;
}

TEST(MovieComponents, ASoundIsKeptInItsOwnCompressedFileUntilTheComponentGoes) {
    platform::UseTestClock();
    ASSERT_EQ(audioInit(), kNoError);
    // Declared before the record and the components, so it runs after they have been destroyed.
    const platform::ScopeExit terminate([] { audioTerminate(); });
    ExportMovieRecord record = MakeRecord();
    {
        RMovieComponent sound(&record, MovieComponentKind::kComponentSound, Rect{0, 0, 32, 32}, 3000, 0);
        sound.SetStartTime(500);
        // A whole number of IMA packets of 64 frames, so that the file's sound lasts exactly a second.
        ASSERT_EQ(sound.Prepare(Tone(32000, 32000).Build()), kNoError);
        const auto files = MediaFiles();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].extension(), ".aif");
        // The file has to be probed while the component lives. The options limit ffprobe's output
        // to the two named entries as plain key=value lines, so the whole output can be compared.
        const std::string probed =
            RunProgram("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name,sample_rate", "-of",
                                   "default=nw=1", files[0].string()})
                .output;
        EXPECT_EQ(probed, "codec_name=adpcm_ima_qt\nsample_rate=32000\n");
        EXPECT_EQ(sound.AddToMovie(), kNoError);
    }
    // The component went at the end of the block and took its file with it, yet the track and its
    // edits remain in the record.
    EXPECT_TRUE(MediaFiles().empty());
    ASSERT_EQ(record.movie->GetSoundTracks().size(), 1u);
    // One second repeated over three, from half a second on.
    EXPECT_EQ(SpansOf(record.movie->GetSoundTracks()[0].edits),
              (std::vector<std::pair<platform::MovieTime, platform::MovieTime>>{{300, 600}, {900, 600}, {1500, 600}}));

    // Bytes that are no sound make Prepare fail. The one track is still the earlier one, and no
    // file is left even though this component still exists.
    RMovieComponent foreign(&record, MovieComponentKind::kComponentSound, Rect{0, 0, 32, 32}, 3000, 0);
    EXPECT_EQ(foreign.Prepare(Bytes(64, 0x5A)), 10704);
    EXPECT_EQ(foreign.AddToMovie(), kNoError);
    EXPECT_EQ(record.movie->GetSoundTracks().size(), 1u);
    EXPECT_TRUE(MediaFiles().empty());
}

// The bytes are not empty, so it is the kind that leads to kNothingPrepared here. Adding is again
// no error and leaves the movie's duration at zero.
TEST(MovieComponents, AKindThatNoMovieTakesDoesNothing) {
    ExportMovieRecord record = MakeRecord();
    RMovieComponent other(&record, static_cast<MovieComponentKind>(20), Rect{0, 0, 10, 10}, 1000, 0);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(other.Prepare(Bytes(64, 1)), kNothingPrepared);
    EXPECT_EQ(other.AddToMovie(), kNoError);
    EXPECT_EQ(record.movie->GetDuration(), 0);
}

// For a movie the constructor's 1000 comes back as the start and the 0 as the duration, whereas
// the sound above lasted the 3000 passed in the same place. The length of 1500 ms then comes from
// the source, so the record ends at 1000 + 1500 = 2500 ms.
TEST(MovieComponents, AMovieWithoutADurationTakesItsOwnLength) {
    ExportMovieRecord record = MakeRecord();
    RMovieComponent movie(&record, MovieComponentKind::kComponentMovie, Rect{0, 0, 200, 100}, 1000, 0);
    EXPECT_EQ(movie.GetStartTime(), 1000);
    EXPECT_EQ(movie.GetDuration(), 0);
    EXPECT_EQ(movie.Prepare(std::make_shared<const EditableMovie>(MovieOf(1.5))), kNoError);
    EXPECT_EQ(movie.AddToMovie(), kNoError);
    EXPECT_EQ(record.movie->GetDuration(), record.movie->FromMilliseconds(2500));
}

}  // namespace
}  // namespace test
