/*
 * Exports small generated movies through the exporter's C interface and judges the results by what
 * ffprobe, xmllint and the project parsers read back from disk. The usual path is to make an
 * exporter, set a destination, add tracks, attach an observer if reports are wanted, and flush;
 * tracks added before a destination are not kept. The flush does the writing, so an existing
 * destination or a cancel shows up in its status. The later tests go below that interface to
 * single tracks, track providers, file parsers and the private work folder.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <numbers>

#include "frameworks/QNDiMovieExport/iMovieExport.h"
#include "frameworks/QNDiMovieExport/iMovieProject.h"
#include "frameworks/QNDiMovieExport/iMovieTrack.h"
#include "frameworks/QNDiMovieExport/iMovieTrackProvider.h"
#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"
#include "platform/movies/EditableMovie.h"
#include "platform/movies/MovieFlattening.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A second of one colour with a tone, as the program's page movies are.
platform::EditableMovie ColourMovie(platform::Pixel colour, double seconds = 1.0) {
    // The still picture and the tone get the same length, so a clip made from the movie has
    // picture and sound throughout.
    platform::EditableMovie movie({640, 480});
    auto& picture = movie.AddPictureTrack(std::make_shared<platform::StillPicture>(platform::Image({640, 480}, colour)),
                                          {0, 0, 640, 480}, 0);
    picture.edits.push_back({0, movie.FromMilliseconds(static_cast<std::int64_t>(seconds * 1000)), 0, 0});
    auto sound = std::make_shared<platform::SoundSamples>(platform::SoundSamples{.sampleRate = 22050, .channels = 1});
    // Half a second gives 11025 samples of a 440 Hz tone at half of full volume.
    for (int i = 0; i < static_cast<int>(seconds * 22050); ++i)
        sound->samples.push_back(0.5F * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / 22050)));
    auto& track = movie.AddSoundTrack(sound);
    track.edits.push_back({0, movie.FromMilliseconds(static_cast<std::int64_t>(seconds * 1000)), 0, seconds});
    return movie;
}

// ffprobe prints key=value lines one below another without section headings, so callers can match
// several neighbouring values as one string with line breaks.
std::string Probe(const fs::path& file, const std::string& entries) {
    return test::RunProgram("ffprobe", {"-v", "error", "-show_entries", entries, "-of", "default=nw=1", file.string()})
        .output;
}

// Frames are counted by decoding the first video stream, not taken from a figure stored in the
// file. The key is left out of the output so that it can be read as a number; no output at all
// gives -1, which matches no expected count.
int DecodedFrames(const fs::path& file) {
    const std::string output =
        test::RunProgram("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                     "stream=nb_read_frames", "-of", "default=nw=1:nk=1", file.string()})
            .output;
    return output.empty() ? -1 : std::stoi(output);
}

std::string ReadText(const fs::path& file) {
    const platform::Bytes bytes = test::ReadFile(file);
    return {bytes.begin(), bytes.end()};
}

// Records every report and answers true at the report that `cancelAt` names.
struct Recorder {
    // Each entry holds process, notification and description in that order, so std::get<1> is the
    // notification.
    std::vector<std::tuple<int, int, std::string>> reports;
    // Left at -1 by the tests that let the export run through.
    int cancelProcess = -1;
    int retained = 0;
    int released = 0;

    // The lambdas capture nothing and so convert to plain function pointers; the recorder reaches
    // them as the info pointer. Retaining only counts and returns the same pointer, so no copy is
    // made.
    _iMovieExporterProgressObserver Record() {
        return {this,
                [](void* info) {
                    ++static_cast<Recorder*>(info)->retained;
                    return info;
                },
                [](void* info) { ++static_cast<Recorder*>(info)->released; },
                [](void* info, std::int32_t process, const std::string&, const std::string& description,
                   std::int32_t notification, double, std::int32_t*) {
                    // A cancel is answered only at a progress report of the chosen process. Its
                    // other notifications are recorded and answered with false.
                    auto& self = *static_cast<Recorder*>(info);
                    self.reports.emplace_back(process, notification, description);
                    return process == self.cancelProcess && notification == iMovieExportNotificationProgress;
                }};
    }
};

// A failing ASSERT returns from the test at once; the destructor still disposes of the exporter
// then.
struct Export {
    iMovieExporterRef exporter = iMovieExporterNew();
    ~Export() { iMovieExporterDispose(exporter); }
};

TEST(MovieExportTest, ThreeSlidesBecomeDVClipsAndAProjectThatReadsBack) {
    const test::TemporaryFolder folder;
    const platform::EditableMovie slides[] = {ColourMovie(0xFFFF0000), ColourMovie(0xFF00FF00),
                                              ColourMovie(0xFF0000FF)};
    // Standard 1 is NTSC with 480 lines and 2 is PAL with 576.
    for (const auto& [standard, size] : {std::pair{1, "width=720\nheight=480"}, {2, "width=720\nheight=576"}}) {
        SCOPED_TRACE(standard);
        const fs::path project = folder / (standard == 1 ? "Show NTSC" : "Show PAL");
        Export job;
        std::int32_t wanted = standard;
        // The standard goes in by pointer because an existing project may replace it with its own,
        // as the update case further down shows.
        ASSERT_EQ(iMovieExporterSetDestination(job.exporter, project, &wanted, iMovieExportModeNewProject, false), 0);
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(
                iMovieExporterAddTrackFromQTMovie(job.exporter, &slides[i], "Slide " + std::to_string(i + 1), nullptr),
                0);
        // 3685771 bytes is one second of a clip, a tenth of the figure expected for ten seconds
        // further down. The estimate lies above three such seconds because it has a fixed part as
        // well.
        EXPECT_GT(iMovieExporterGetEstimatedByteSize(job.exporter), 3 * 3685771.0);
        Recorder recorder;
        const auto observer = recorder.Record();
        ASSERT_EQ(iMovieExporterSetProgressObserver(job.exporter, &observer), 0);
        ASSERT_EQ(iMovieExporterFlush(job.exporter, false, true, true), 0);

        // The project file bears the name of its folder.
        const iMovieProjectFileParser parser(project / project.filename());
        EXPECT_TRUE(parser.containsProjectHeader());
        EXPECT_EQ(parser.videoStandardID(), standard);
        const std::string text = parser.projectFile();
        for (int i = 1; i <= 3; ++i) {
            const fs::path clip = project / "Media" / ("Slide " + std::to_string(i) + ".dv");
            ASSERT_TRUE(fs::exists(clip)) << clip;
            EXPECT_THAT(Probe(clip, "stream=codec_name,width,height,sample_rate"), HasSubstr("codec_name=dvvideo"));
            EXPECT_THAT(Probe(clip, "stream=width,height"), HasSubstr(size));
            // The source sound has 22050 samples a second, so it must have been converted on the
            // way.
            EXPECT_THAT(Probe(clip, "stream=sample_rate"), HasSubstr("sample_rate=48000"));
            const int frames = DecodedFrames(clip);
            // One second is 30 frames in NTSC, rounded from 29.97, and 25 in PAL.
            EXPECT_EQ(frames, standard == 1 ? 30 : 25);
            // The project file writes the space in a file name as a colon: Slide 1.dv becomes
            // Slide:1.dv.
            EXPECT_THAT(text, HasSubstr("FILE: Slide:" + std::to_string(i) + ".dv\r"));
            EXPECT_THAT(text, HasSubstr("FRAMES: " + std::to_string(frames) + ", 0, " + std::to_string(frames)));
        }
        // Columns count from 0, so the third clip stands in column 2 of the first row.
        EXPECT_THAT(text, HasSubstr("SHELFPOSITION: 2, 0\r"));
        EXPECT_EQ(std::get<1>(recorder.reports.back()), iMovieExportNotificationDone);
        // Nothing hidden is left beside the project.
        EXPECT_EQ(std::distance(fs::directory_iterator(project), fs::directory_iterator()), 2);
    }
    // One project folder for each standard, and no work folder left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

TEST(MovieExportTest, AnHDProjectIsAPropertyListWithItsClipsOnTheShelf) {
    const test::TemporaryFolder folder;
    const platform::EditableMovie slide = ColourMovie(0xFFFFFF00, 0.5);
    const fs::path project = folder / "Show.iMovieProject";
    Export job;
    std::int32_t wanted = 2;
    // The last argument chooses the property-list form, whose project file is called
    // Show.iMovieProj inside the folder Show.iMovieProject.
    ASSERT_EQ(iMovieExporterSetDestination(job.exporter, project, &wanted, iMovieExportModeNewProject, true), 0);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(iMovieExporterAddTrackFromQTMovie(job.exporter, &slide, "Page", nullptr), 0);
    ASSERT_EQ(iMovieExporterFlush(job.exporter, false, true, false), 0);

    const fs::path file = project / "Show.iMovieProj";
    ASSERT_TRUE(fs::exists(file));
    // xmllint reports nothing when the file is well formed, so empty error output is a pass.
    EXPECT_EQ(test::RunProgram("xmllint", {"--noout", file.string()}).errors, "");
    const auto list = platform::ParsePropertyList(test::ReadFile(file));
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["videoStandard"].AsString(), "DV-PAL");
    EXPECT_EQ((*list)["lastClipUniqueID"].AsInt(), 1);
    const auto& clips = (*list)["videoClips"].AsArray();
    ASSERT_EQ(clips.size(), 4U);
    // A shelf row holds three clips: clip i stands at column i % 3 and row i / 3, so the clip with
    // index 3 starts the second row at 0, 1.
    const int shelf[4][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(clips[i]["shelfX"].AsInt(), shelf[i][0]);
        EXPECT_EQ(clips[i]["shelfY"].AsInt(), shelf[i][1]);
        EXPECT_EQ(clips[i]["uniqueID"].AsInt(), i);
        // The clips take numbered names of their own; the track name Page, which all four share,
        // does not appear in them.
        const std::string name = "Clip 0" + std::to_string(i + 1) + ".dv";
        EXPECT_EQ(clips[i]["file"].AsString(), name);
        // The out point is the clip's number of frames, counted here from the file on disk.
        EXPECT_EQ(clips[i]["out"].AsInt(), DecodedFrames(project / "Media" / name));
    }
}

TEST(MovieExportTest, APortablePlayerMovieIsWrittenBesideTheDestinationWithSound) {
    const test::TemporaryFolder folder;
    const platform::EditableMovie show = ColourMovie(0xFF00FFFF, 2.0);
    // Both ways of writing have to end in the same kind of file. Two names keep the rounds apart.
    for (const bool atomically : {false, true}) {
        SCOPED_TRACE(atomically);
        const fs::path destination = folder / (atomically ? "Atomic Show" : "Show");
        Export job;
        std::int32_t wanted = iMovieExportVideoStandardiPod;
        ASSERT_EQ(iMovieExporterSetDestination(job.exporter, destination, &wanted, iMovieExportModeNewProject, false),
                  0);
        ASSERT_EQ(iMovieExporterAddTrackFromQTMovie(job.exporter, &show, destination.filename().string(), nullptr), 0);
        ASSERT_EQ(iMovieExporterFlush(job.exporter, atomically, false, false), 0);
        // The movie takes the destination's own name, and nothing else is written.
        ASSERT_TRUE(fs::is_regular_file(destination));
        const std::string streams = Probe(destination, "stream=codec_name,width,height");
        EXPECT_THAT(streams, HasSubstr("codec_name=mpeg4\nwidth=320\nheight=240"));
        EXPECT_THAT(streams, HasSubstr("codec_name=aac"));
        // Two seconds at 30 frames a second.
        EXPECT_EQ(DecodedFrames(destination), 60);
    }
    // One file from each round.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

TEST(MovieExportTest, ACancelOrAFailureLeavesTheDiskAsItWas) {
    const test::TemporaryFolder folder;
    const platform::EditableMovie slide = ColourMovie(0xFF808080);
    const fs::path project = folder / "Show";
    {
        Export job;
        std::int32_t wanted = 1;
        ASSERT_EQ(iMovieExporterSetDestination(job.exporter, project, &wanted, iMovieExportModeNewProject, false), 0);
        ASSERT_EQ(iMovieExporterAddTrackFromQTMovie(job.exporter, &slide, "Slide", nullptr), 0);
        Recorder recorder;
        // The answer to a progress report while a track is being made is to cancel, so the export
        // stops during a track rather than before the first.
        recorder.cancelProcess = iMovieExportProcessCreateTrack;
        const auto observer = recorder.Record();
        ASSERT_EQ(iMovieExporterSetProgressObserver(job.exporter, &observer), 0);
        EXPECT_EQ(iMovieExporterFlush(job.exporter, false, true, false), iMovieExportErrCanceled);
        // Done is reported last after a cancel too, so it marks the end of an export and not its
        // success.
        EXPECT_EQ(std::get<1>(recorder.reports.back()), iMovieExportNotificationDone);
    }
    // Not even the project's own folder stays behind.
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    // An existing destination in new-project mode.
    ASSERT_FALSE(platform::MakeFolder(project));
    {
        Export job;
        std::int32_t wanted = 1;
        ASSERT_EQ(iMovieExporterSetDestination(job.exporter, project, &wanted, iMovieExportModeNewProject, false), 0);
        ASSERT_EQ(iMovieExporterAddTrackFromQTMovie(job.exporter, &slide, "Slide", nullptr), 0);
        // Setting the destination succeeded; the existing folder is reported only by the flush.
        EXPECT_EQ(iMovieExporterFlush(job.exporter, true, false, false), iMovieExportErrDestinationExists);
    }
    EXPECT_TRUE(fs::is_empty(project));

    // Update mode with a file where the media folder belongs fails and leaves the project alone.
    const std::string kept = iMovieProjectFileBuilder().projectHeaderForVideoStandard("NTSC");
    // The header alone makes this an existing NTSC project, and the plain file named Media takes
    // the place where the clips' folder would go.
    test::WriteFile(project / "Show", kept);
    test::WriteFile(project / "Media", "not a folder");
    {
        Export job;
        std::int32_t wanted = 2;
        ASSERT_EQ(iMovieExporterSetDestination(job.exporter, project, &wanted, iMovieExportModeUpdateProject, false),
                  0);
        EXPECT_EQ(wanted, 1);  // The project's own standard wins.
        ASSERT_EQ(iMovieExporterAddTrackFromQTMovie(job.exporter, &slide, "Slide", nullptr), 0);
        EXPECT_EQ(iMovieExporterFlush(job.exporter, false, false, false), iMovieExportErrFileOperation);
    }
    // The whole text is compared, so even a header written with the other standard would be
    // noticed.
    EXPECT_EQ(ReadText(project / "Show"), kept);
    EXPECT_EQ(ReadText(project / "Media"), "not a folder");
}

TEST(MovieExportTest, AnUpdateMadeInTheWorkFolderKeepsTheProjectsClipsOfTheSameName) {
    const test::TemporaryFolder folder;
    const fs::path project = folder / "Show";
    const platform::EditableMovie red = ColourMovie(0xFFFF0000, 0.5);
    const platform::EditableMovie green = ColourMovie(0xFF00FF00, 0.5);
    {
        Export job;
        std::int32_t wanted = 1;
        ASSERT_EQ(iMovieExporterSetDestination(job.exporter, project, &wanted, iMovieExportModeNewProject, false), 0);
        ASSERT_EQ(iMovieExporterAddTrackFromQTMovie(job.exporter, &red, "Slide", nullptr), 0);
        ASSERT_EQ(iMovieExporterFlush(job.exporter, false, false, false), 0);
    }
    // The red clip's bytes are kept to show later that the green ones, added under the same name,
    // did not replace it.
    const platform::Bytes first = test::ReadFile(project / "Media" / "Slide.dv");
    {
        Export job;
        std::int32_t wanted = 1;
        ASSERT_EQ(iMovieExporterSetDestination(job.exporter, project, &wanted, iMovieExportModeUpdateProject, false),
                  0);
        ASSERT_EQ(iMovieExporterAddTrackFromQTMovie(job.exporter, &green, "Slide", nullptr), 0);
        ASSERT_EQ(iMovieExporterAddTrackFromQTMovie(job.exporter, &green, "Slide", nullptr), 0);
        // The new clips are made in the work folder, away from the project, so the clash of names
        // exists only with the project's own files. The numbering has to take those into account
        // as well.
        ASSERT_EQ(iMovieExporterFlush(job.exporter, true, false, false), 0);
    }
    EXPECT_EQ(test::ReadFile(project / "Media" / "Slide.dv"), first);
    // Both new clips ask for the name Slide; the first gets number 1 and the second number 2.
    EXPECT_TRUE(fs::exists(project / "Media" / "Slide 1.dv"));
    EXPECT_TRUE(fs::exists(project / "Media" / "Slide 2.dv"));
    const std::string text = ReadText(project / "Show");
    for (const char* file : {"FILE: Slide.dv\r", "FILE: Slide:1.dv\r", "FILE: Slide:2.dv\r"})
        EXPECT_THAT(text, HasSubstr(file));
    // The new clips go on the row below the first clip, not onto its place.
    EXPECT_THAT(text, HasSubstr("SHELFPOSITION: 0, 1\r"));
    // The second new clip follows in the next column of the same row.
    EXPECT_THAT(text, HasSubstr("SHELFPOSITION: 1, 1\r"));
    // When the first and the last place of a text are the same, it does not occur twice, so no new
    // clip was put on top of the old one.
    EXPECT_EQ(text.find("SHELFPOSITION: 0, 0\r"), text.rfind("SHELFPOSITION: 0, 0\r"));
}

TEST(MovieExportTest, HandlesAndRecordsAreCheckedAndStatuslessFailuresAreNoSuccess) {
    // A null handle is answered with -50. The size function returns a number of bytes and not a
    // status, so it answers 0 instead.
    EXPECT_EQ(iMovieExporterDispose(nullptr), -50);
    EXPECT_EQ(iMovieExporterFlush(nullptr, false, false, false), -50);
    EXPECT_EQ(iMovieExporterAddTrackFromProvider(nullptr, nullptr, "x"), -50);
    EXPECT_EQ(iMovieExporterGetEstimatedByteSize(nullptr), 0.0);

    const test::TemporaryFolder folder;
    Export job;
    // Before a destination, tracks are not kept.
    _iMovieExporterTrackProvider provider{};
    // The call succeeds although the track is dropped. The estimate below shows this, as it holds
    // nothing but the fixed 102400 bytes.
    EXPECT_EQ(iMovieExporterAddTrackFromProvider(job.exporter, &provider, "Early"), 0);
    std::int32_t wanted = 1;
    ASSERT_EQ(iMovieExporterSetDestination(job.exporter, folder / "P", &wanted, iMovieExportModeNewProject, false), 0);
    EXPECT_EQ(iMovieExporterGetEstimatedByteSize(job.exporter), 102400.0);

    Recorder recorder;
    const auto observer = recorder.Record();
    ASSERT_EQ(iMovieExporterSetProgressObserver(job.exporter, &observer), 0);
    // Setting the same observer again must not retain it a second time, or the counts of retain
    // and release would no longer match.
    ASSERT_EQ(iMovieExporterSetProgressObserver(job.exporter, &observer), 0);
    EXPECT_EQ(recorder.retained, 1);
    Recorder other;
    const auto second = other.Record();
    // Replacing an observer releases the one that was set before.
    ASSERT_EQ(iMovieExporterSetProgressObserver(job.exporter, &second), 0);
    EXPECT_EQ(recorder.released, 1);

    // A provider without its callbacks fails the flush with a status, never with 0.
    ASSERT_EQ(iMovieExporterAddTrackFromProvider(job.exporter, &provider, "Late"), 0);
    // The provider was made with every field zero, so it has no callback to write with. Its
    // failure brings no status of its own and comes back as -1.
    EXPECT_EQ(iMovieExporterFlush(job.exporter, false, false, false), -1);
}

TEST(MovieExportTest, ReplacingAProjectKeepsNoTraceOfTheOldOneOrOfTheWork) {
    const test::TemporaryFolder folder;
    const platform::EditableMovie slide = ColourMovie(0xFF336699, 0.5);
    const fs::path project = folder / "Show";
    ASSERT_FALSE(platform::MakeFolder(project));
    // A file that no export would write shows whether the old folder is really replaced or merely
    // written into.
    test::WriteFile(project / "old clip.dv", "old");
    Export job;
    std::int32_t wanted = 1;
    ASSERT_EQ(iMovieExporterSetDestination(job.exporter, project, &wanted, iMovieExportModeReplaceProject, false), 0);
    ASSERT_EQ(iMovieExporterAddTrackFromQTMovie(job.exporter, &slide, "New", nullptr), 0);
    ASSERT_EQ(iMovieExporterFlush(job.exporter, false, true, false), 0);
    EXPECT_FALSE(fs::exists(project / "old clip.dv"));
    EXPECT_TRUE(fs::exists(project / "Media" / "New.dv"));
    // The project is the single entry: neither the old folder under another name nor a work folder
    // remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(MovieExportTest, AClipNameThatNumberingMakesTooLongBecomesAFreeDefaultName) {
    const test::TemporaryFolder folder;
    const platform::EditableMovie slide = ColourMovie(0xFF336699, 0.5);
    const fs::path source = folder / "source.dv";
    platform::MovieFlattening options;
    options.kind = platform::MovieFileKind::DVStreamNTSC;
    // The track needs a real clip to read, so one is encoded first.
    ASSERT_EQ(platform::FlattenMovie(slide, source, options), 0);
    ASSERT_FALSE(platform::MakeFolder(folder / "Media"));
    const std::string longest(28, 'a');  // 31 characters with ".dv"; a number makes it 33.
    // With the longest name taken, numbering is forced. Clip.dv is taken as well, so the default
    // name needs a number too.
    test::WriteFile(folder / "Media" / (longest + ".dv"), "taken");
    test::WriteFile(folder / "Media" / "Clip.dv", "taken too");
    const auto track = iMovieTrack::trackWithContentsOfFile(source, nullptr);
    track->setFilename(longest + ".dv");
    // 31 characters are accepted unchanged, so the name changes later only because of the clash.
    ASSERT_EQ(track->filename(), longest + ".dv");
    ASSERT_TRUE(track->writeToFileMakingUnique(folder / "Media" / track->filename()));
    // The track takes over the name it was written under, so that name, and not the one set
    // earlier, leads to the file.
    EXPECT_EQ(track->filename(), "Clip 1.dv");
    EXPECT_TRUE(fs::exists(folder / "Media" / "Clip 1.dv"));
    // Half a second of NTSC is 14.985 frames, rounded to 15.
    EXPECT_EQ(track->frameCount(), 15U);
}

// Each provider writes the clip its encoder makes; a movie without sound has no audio source, and the player's movie
// still has a (silent) sound track.
TEST(MovieExportTest, ProvidersWriteTheirClipFromTheMovieOrItsDataSources) {
    const test::TemporaryFolder folder;
    const platform::EditableMovie withSound = ColourMovie(0xFF336699, 1.0);
    // No sound track is added, which makes this the movie for the cases without audio.
    platform::EditableMovie silent({640, 480});
    silent
        .AddPictureTrack(std::make_shared<platform::StillPicture>(platform::Image({640, 480}, 0xFF00FF00)),
                         {0, 0, 640, 480}, 0)
        .edits.push_back({0, silent.FromMilliseconds(1000), 0, 0});
    EXPECT_NE(AudioFromMovieDataSource::dataSourceFromMovie(&withSound), nullptr);
    EXPECT_EQ(AudioFromMovieDataSource::dataSourceFromMovie(&silent), nullptr);
    // A missing movie raises, whereas a movie without sound merely gives no audio source.
    EXPECT_ANY_THROW(VideoFromMovieDataSource::dataSourceFromMovie(nullptr));
    EXPECT_ANY_THROW(iMovieTrackProviderFromQTMovie::providerWithQTMovie(nullptr, nullptr));

    struct Case {
        std::shared_ptr<iMovieTrackProvider> provider;
        std::int32_t standard;
        const char* streams;
    };
    // Two providers make a DV clip, one in each standard. The third makes the player's movie,
    // standard 100, from the silent movie, so its sound track cannot come from the source.
    const Case cases[] = {
        {iMovieTrackProviderFromMovieViaProc::providerWithQTMovie(&withSound, nullptr), 2,
         "codec_name=dvvideo\nwidth=720\nheight=576"},
        {iMovieTrackProviderFromQTMovie::providerWithQTMovie(&withSound, nullptr), 1,
         "codec_name=dvvideo\nwidth=720\nheight=480"},
        {iPodTrackProviderFromMovieViaProc::providerWithQTMovie(&silent, nullptr), 100,
         "codec_name=mpeg4\nwidth=320\nheight=240"},
    };
    int index = 0;
    for (const Case& c : cases) {
        const fs::path clip = folder / ("clip" + std::to_string(index++));
        // An older file under the clip's name must not stop the provider; the clip takes its
        // place.
        test::WriteFile(clip, "an older clip");
        ASSERT_TRUE(c.provider->writeTrack("Clip", c.standard, clip)) << c.streams;
        EXPECT_DOUBLE_EQ(c.provider->duration(), 1.0);
        const std::string probed = Probe(clip, "stream=codec_name,width,height");
        EXPECT_THAT(probed, HasSubstr(c.streams));
        // DV clips carry uncompressed 16-bit samples, the player's movie AAC.
        EXPECT_THAT(probed, HasSubstr(c.standard == 100 ? "codec_name=aac" : "codec_name=pcm_s16le"));
    }
    // The base answers no export of its own.
    EXPECT_ANY_THROW(iMovieTrackProvider().writeTrack("Clip", 1, folder / "none"));
}

// The encoder's progress reaches the observer only above the part the observer says is done, and a cancel stops it.
TEST(MovieExportTest, AProvidersReportsStartAboveTheObserversStateAndItsCancelStopsTheClip) {
    struct Observer final : iMovieExportProgressObserver {
        std::int32_t state = 40;
        // This lies above 1.0, the value of the last report, so nothing is cancelled until the
        // test lowers it.
        double cancelAbove = 2.0;
        std::vector<std::pair<std::int32_t, double>> reports;
        bool shouldCancelProcess(std::int32_t process, const std::string& name, const std::string&,
                                 std::int32_t notification, double doneBy, std::int32_t* progressState) override {
            EXPECT_EQ(process, iMovieExportProcessCreateTrack);
            EXPECT_EQ(name, "Clip");
            // The query asks how much is done already. It is answered through progressState and
            // not recorded, so the list holds only the notifications that carry progress.
            if (notification == iMovieExportNotificationQueryState) {
                *progressState = state;
                return false;
            }
            reports.emplace_back(notification, doneBy);
            return doneBy > cancelAbove;
        }
    };
    const test::TemporaryFolder folder;
    const platform::EditableMovie movie = ColourMovie(0xFF808080, 1.0);
    auto observer = std::make_shared<Observer>();
    auto provider = iMovieTrackProviderFromMovieViaProc::providerWithQTMovie(&movie, nullptr);
    provider->setProgressObserver(observer);
    ASSERT_TRUE(provider->writeTrack("Clip", 1, folder / "clip.dv"));
    ASSERT_FALSE(observer->reports.empty());
    // 40 * 637 / 65536 is about 0.389. With the state at 40, each report has to lie above that
    // part, and the clip fills the rest up to 1.0.
    for (const auto& [notification, doneBy] : observer->reports) EXPECT_GT(doneBy, 40 * 637 / 65536.0);
    EXPECT_EQ(observer->reports.back().first, iMovieExportNotificationEnd);
    EXPECT_DOUBLE_EQ(observer->reports.back().second, 1.0);

    // From 0 the whole range belongs to the clip, and the first report above one half cancels it.
    observer->state = 0;
    observer->cancelAbove = 0.5;
    observer->reports.clear();
    // The error is caught by hand because its text is examined: the status of the cancel has to
    // appear in it.
    try {
        provider->writeTrack("Clip", 1, folder / "cancelled.dv");
        ADD_FAILURE() << "the cancel was not raised";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr(std::to_string(iMovieExportErrCanceled)));
    }
    // The clip that was begun does not stay on disk.
    EXPECT_FALSE(fs::exists(folder / "cancelled.dv"));
    // The last report is the one that was answered with a cancel. Below 0.6, it lies close behind
    // the limit of one half.
    EXPECT_LT(observer->reports.back().second, 0.6);
}

// Files made by another program: frames counted, whole seconds, and the standard read from the picture's size.
TEST(MovieExportTest, TheClipParserReadsFramesWholeSecondsAndTheStandard) {
    const test::TemporaryFolder folder;
    struct Case {
        const char* name;
        std::vector<std::string> making;
        std::uint32_t frames;
        double seconds;
        std::int32_t standard;
    };
    // For ntsc.dv, 2.9 seconds at 29.97 frames are 87 frames, and the seconds are cut to 2, not
    // rounded to 3. A picture of 640 by 480 and a file without a picture both count as NTSC; the
    // latter has 0 frames, and its 2.5 seconds are cut to 2.
    const Case cases[] = {
        {"ntsc.dv",
         {"-f", "lavfi", "-i", "testsrc=s=720x480:r=30000/1001:d=2.9", "-target", "ntsc-dv"},
         87,
         2.0,
         iMovieExportVideoStandardNTSC},
        {"pal.dv",
         {"-f", "lavfi", "-i", "testsrc=s=720x576:r=25:d=3", "-target", "pal-dv"},
         75,
         3.0,
         iMovieExportVideoStandardPAL},
        {"player.mp4",
         {"-f", "lavfi", "-i", "testsrc=s=320x240:r=30:d=1", "-c:v", "mpeg4"},
         30,
         1.0,
         iMovieExportVideoStandardiPod},
        {"other.mov",
         {"-f", "lavfi", "-i", "testsrc=s=640x480:r=10:d=2", "-c:v", "mpeg4"},
         20,
         2.0,
         iMovieExportVideoStandardNTSC},
        {"tune.m4a", {"-f", "lavfi", "-i", "sine=d=2.5", "-c:a", "aac"}, 0, 2.0, iMovieExportVideoStandardNTSC},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"-v", "error"};
        arguments.insert(arguments.end(), c.making.begin(), c.making.end());
        arguments.push_back((folder / c.name).string());
        ASSERT_EQ(test::RunProgram("ffmpeg", arguments).exitStatus, 0) << c.name;
        const iMovieTrackFileParser parser(folder / c.name);
        EXPECT_EQ(parser.frameCount(), c.frames) << c.name;
        EXPECT_EQ(parser.duration(), c.seconds) << c.name;
        EXPECT_EQ(parser.videoStandardID(), c.standard) << c.name;
    }
    test::WriteFile(folder / "notes.txt", "not a movie");
    // The constructor does the reading, so a file that is no movie and a missing one both raise
    // there.
    EXPECT_THROW(iMovieTrackFileParser{folder / "notes.txt"}, std::exception);
    EXPECT_THROW(iMovieTrackFileParser{folder / "missing.dv"}, std::exception);
}

TEST(MovieExportTest, TheWorkFolderIsPrivate) {
    const fs::path folder = iMovieExportGetTemporaryDirectory();
    struct stat info {};
    // lstat does not follow links, so a link to a folder would not pass the check for a folder.
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The owner may read, write and enter; nobody else has any permission.
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    // Ten seconds at 3685771 bytes each.
    EXPECT_EQ(iMovieExportGetBytesForDuration(10), 36857710.0);
    const test::TemporaryFolder home;
    // Other programs write meanwhile: the two figures of one volume agree within what they may write.
    const double free = iMovieExportGetFreeDiskBytesAtURL(home.Path());
    EXPECT_GT(free, 0.0);
    // The folders a, b and c do not exist, yet the figure has to be that of the volume which would
    // hold them.
    EXPECT_NEAR(iMovieExportGetFreeDiskBytesAtURL(home / "a" / "b" / "c"), free, 256.0 * 1024 * 1024);
}

TEST(MovieExportTest, AWorkFolderOpenToOthersOrALinkInItsPlaceIsNotUsed) {
    const test::TemporaryFolder elsewhere;
    // This folder stands behind the link later on. Anything written through the link would turn up
    // here.
    const fs::path open = elsewhere / "open";
    ASSERT_FALSE(platform::MakeFolder(open));
    fs::permissions(open, fs::perms::all);
    // Demands a folder that is not a link, has mode 0700 and belongs to the user the test runs as.
    const auto isPrivateFolder = [](const fs::path& path) {
        struct stat info {};
        return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & 0777) == 0700 &&
               info.st_uid == geteuid();
    };

    const fs::path first = iMovieExportGetTemporaryDirectory();
    ASSERT_TRUE(isPrivateFolder(first));
    fs::permissions(first, fs::perms::all);  // someone opened it to everybody
    // The folder has to be checked again at this call: the one handed out before is no longer
    // private, so another path is given.
    const fs::path second = iMovieExportGetTemporaryDirectory();
    EXPECT_NE(second, first);
    EXPECT_TRUE(isPrivateFolder(second));

    fs::remove_all(second);
    // The link takes over the path handed out last, and following it would lead into a folder that
    // is open to everybody.
    fs::create_directory_symlink(open, second);  // a link where the folder was
    const fs::path third = iMovieExportGetTemporaryDirectory();
    EXPECT_NE(third, second);
    EXPECT_TRUE(isPrivateFolder(third));
    EXPECT_TRUE(fs::is_empty(open));

    std::error_code ignored;
    // Removing the link leaves its target alone. Errors are ignored, so a failed clean-up does not
    // decide the test.
    fs::remove(second, ignored);
    fs::remove_all(first, ignored);
    fs::remove_all(third, ignored);
}

TEST(MovieExportTest, TheProjectParserFindsTheNextFreeShelfRow) {
    const test::TemporaryFolder folder;
    const iMovieProjectFileBuilder builder;
    const std::string header = builder.projectHeaderForVideoStandard("PAL");
    // maxY is the highest row in use: three clips fill row 0 and nine fill rows 0 to 2. An empty
    // shelf gives 0 as well, so 0 alone does not tell whether row 0 is taken.
    const struct {
        int clips;
        std::uint32_t maxY;
    } cases[] = {{0, 0}, {3, 0}, {9, 2}};
    for (const auto& c : cases) {
        std::string text = header;
        for (int i = 0; i < c.clips; ++i) text += builder.shelfForClipName("c", "c.dv", 30, 0, 30, i);
        test::WriteFile(folder / "p", text);
        const iMovieProjectFileParser parser(folder / "p");
        EXPECT_EQ(parser.maxYShelf(), c.maxY) << c.clips;
        EXPECT_EQ(parser.videoStandardID(), 2);
    }
    // A missing project file is no error for this parser: it reports no header and standard 0.
    const iMovieProjectFileParser missing(folder / "none");
    EXPECT_FALSE(missing.containsProjectHeader());
    EXPECT_EQ(missing.videoStandardID(), 0);
    std::string future = header;
    // The header is marked 3.0. A project marked 9.0 is refused in the constructor instead of
    // being read as if it had the known form.
    future.replace(future.find("3.0"), 3, "9.0");
    test::WriteFile(folder / "future", future);
    EXPECT_THROW(iMovieProjectFileParser{folder / "future"}, std::exception);
}

}  // namespace
