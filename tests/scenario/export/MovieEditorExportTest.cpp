/*
 * Turns small slide shows and drawings into movie projects and player movies and judges the
 * results from outside: ffprobe and ffmpeg read the clips, the project lists are parsed, and
 * folders are compared with what they held before. Some scenarios take the child's way through
 * menu, dialog and alerts; others call the export functions inside Do, where the returned status
 * can be checked. Around the program they change the free space, the writes, the search path, the
 * music folder or the toolkit's version, often through an object that must live as long as the
 * export runs. Plain colours tell the slides apart in time.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"
#include "Tintora/export/movieeditor/MovieEditorExport.h"
#include "frameworks/QNDiMovieExport/iMovieProject.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/PropertyList.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/files/Folders.h"
#include "platform/files/Volumes.h"
#include "platform/files/WriteFault.h"
#include "platform/graphics/PictureCodecs.h"
#include "platform/system/SystemVersion.h"
#include "tests/scenario/export/ExportSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Tintora;
using testing::HasSubstr;

// Numbers of items in the movie export's dialog, as Operate, GetValue and IsEnabled take them;
// they mean nothing in another dialog.
constexpr int kNTSCItem = 2;
constexpr int kPALItem = 3;
constexpr int kOpenAfterItem = 4;
constexpr int kHDItem = 7;

// Without section wrappers ffprobe prints one "key=value" to a line, in its own order and one
// stream after another. The scenarios match several lines at once, so codec, width and height must
// stay next to each other.
std::string Probe(const fs::path& file, const std::string& entries) {
    return RunProgram("ffprobe", {"-v", "error", "-show_entries", entries, "-of", "default=nw=1", file.string()})
        .output;
}

Pixel CentreAt(const fs::path& movie, double seconds) {
    const TemporaryFolder folder;
    RunProgram("ffmpeg", {"-v", "error", "-ss", std::to_string(seconds), "-i", movie.string(), "-frames:v", "1",
                          (folder / "frame.png").string()});
    platform::DecodedPicture picture;
    if (platform::DecodePicture(ReadFile(folder / "frame.png"), picture) != 0) {
        // Marks the test as failed without leaving the function, so a value is still due. The 0
        // reads as black, which is not Near red, green or blue.
        ADD_FAILURE() << "no frame at " << seconds;
        return 0;
    }
    const Size size = picture.image.GetSize();
    return picture.image.View().At(size.width / 2, size.height / 2);
}

// The files of a folder that are not the program's own folders.
std::vector<std::string> ListedNames(const fs::path& folder) {
    // The names come in the folder's own order, which isn't fixed. That does for the callers here,
    // who expect a single name; a longer list would need sorting.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    return names;
}

// Video compression shifts colours a little, so each channel may be off by up to 47. Pure red
// still matches (230, 12, 9), while against green it is off by 255. Alpha isn't compared.
bool Near(Pixel a, Pixel b) {
    return std::abs(RedOf(a) - RedOf(b)) < 48 && std::abs(GreenOf(a) - GreenOf(b)) < 48 &&
           std::abs(BlueOf(a) - BlueOf(b)) < 48;
}

// The music library here is made from the family's songs: one song gives it one.
void PutASongInTheMusicFolder() {
    fs::create_directories(platform::MusicFolder());
    platform::Status status = 0;
    auto writer =
        platform::SoundFileWriter::Create(platform::MusicFolder() / "Lullaby.aiff", platform::kAiffFileType,
                                          platform::kNativeCompression, {.sampleRate = 22050, .channels = 1}, status);
    ASSERT_TRUE(writer) << status;
    // One second of silence: 22050 samples of one channel at 22050 a second.
    ASSERT_EQ(writer->Write(std::vector<float>(22050, 0.0f)), 0);
    ASSERT_EQ(writer->Finish(), 0);
}

using ExportingMovieProjects = Scenario;

TEST_F(ExportingMovieProjects, ASlideShowBecomesAMovieProjectInEitherFormAndStandard) {
    Run([&] {
        const Pixel colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
        OpenProjectOfColors(PicturesOf(), colors);
        Click("Show");
        ASSERT_EQ(ScreenName(), "Picker");

        Menu("Make a Movie Project…");
        ASSERT_NE(platform::FileDialog::Front(), nullptr) << AlertText();
        // A new user starts on NTSC, so the height of 576 below proves that the choice made here
        // reached the clip.
        Do([] { platform::FileDialog::Front()->Operate(kPALItem); });
        ChooseFile((Home() / "Show").string());
        EXPECT_EQ(AlertText(), "");
        const fs::path clip = Home() / "Show" / "Media" / "Show.dv";
        ASSERT_TRUE(fs::exists(clip));
        EXPECT_THAT(Probe(clip, "stream=codec_name,width,height"),
                    HasSubstr("codec_name=dvvideo\nwidth=720\nheight=576"));
        EXPECT_THAT(Probe(clip, "stream=sample_rate"), HasSubstr("sample_rate=48000"));
        // Three slides of 1.5 seconds and a transition of 2 before the second.
        EXPECT_TRUE(Near(CentreAt(clip, 0.75), colors[0]));
        // The first slide runs from 0 to 1.5 seconds, the transition to 3.5, the second slide to 5
        // and the third to 6.5. The three times lie at or near the middle of a slide, away from
        // frames where two colours mix.
        EXPECT_TRUE(Near(CentreAt(clip, 4.2), colors[1]));
        EXPECT_TRUE(Near(CentreAt(clip, 5.75), colors[2]));
        const iMovieProjectFileParser project(Home() / "Show" / "Show");
        EXPECT_EQ(project.videoStandardID(), iMovieExportVideoStandardPAL);
        // The lines of this project file end in a carriage return, without a newline.
        EXPECT_THAT(project.projectFile(), HasSubstr("FILE: Show.dv\r"));

        Menu("Make a Movie Project…");
        Do([] { platform::FileDialog::Front()->Operate(kHDItem); });
        ChooseFile((Home() / "Show HD").string());
        EXPECT_EQ(AlertText(), "");
        // This form gets its extensions from the export: "Show HD" becomes a folder ending in
        // .iMovieProject, with a list ending in .iMovieProj inside. Its clip has a numbered name
        // instead of the show's.
        const fs::path list = Home() / "Show HD.iMovieProject" / "Show HD.iMovieProj";
        ASSERT_TRUE(fs::exists(list));
        // An outside parser goes first, so a mistake that the program's own writer and reader
        // share would still be noticed.
        EXPECT_EQ(RunProgram("xmllint", {"--noout", list.string()}).errors, "");
        const auto read = platform::ParsePropertyList(ReadFile(list));
        ASSERT_TRUE(read);
        EXPECT_EQ((*read)["videoClips"].AsArray().size(), 1U);
        EXPECT_TRUE(fs::exists(Home() / "Show HD.iMovieProject" / "Media" / "Clip 01.dv"));
    });
}

TEST_F(ExportingMovieProjects, ANewUserStartsOnTheMovieEditorsStandard) {
    Run([&] {
        const Pixel colors[] = {0xFFFF0000};
        OpenProjectOfColors(PicturesOf(), colors);
        Click("Show");
        ASSERT_EQ(ScreenName(), "Picker");

        Menu("Make a Movie Project…");
        platform::FileDialog* dialog = platform::FileDialog::Front();
        ASSERT_NE(dialog, nullptr) << AlertText();
        EXPECT_EQ(dialog->GetValue(kNTSCItem), 1);
        EXPECT_EQ(dialog->GetValue(kPALItem), 0);
        // Ends the dialog without an export; `dialog` must not be used after this.
        Do([] { platform::FileDialog::Front()->Cancel(); });
        // The player movie's record starts the same way; the picture export's format pop-up keeps its own item.
        EXPECT_EQ(OpenDialogStuff::ForKind(DialogKind::kExportPagePlayerMovie)->mVideoStandard,
                  iMovieExportGetDefaultVideoStandardID());
        EXPECT_EQ(OpenDialogStuff::ForKind(DialogKind::kExportPageMovie)->mVideoStandard,
                  OpenDialogStuff::kDefaultFormat);
    });
}

TEST_F(ExportingMovieProjects, OnlyTheWritingOfTheClipsMovesTheProgressBar) {
    Run([] {
        Do([] {
            // Calls the progress procedure as the exporter would, with only the process, the
            // notification and the fraction done varying between the reports.
            const auto report = [](std::int32_t process, std::int32_t notification, double doneBy) {
                return ExportToIMovieProgressProc(nullptr, process, {}, {}, notification, doneBy, nullptr);
            };
            EXPECT_FALSE(report(iMovieExportProcessCreateTrack, iMovieExportNotificationProgress, 0.5));
            EXPECT_EQ(GetMovieProgressDialog(), nullptr) << "only the opening report shows it";
            EXPECT_FALSE(report(iMovieExportProcessPrepare, iMovieExportNotificationBegin, 0.3));
            const VDriverProgressDialog* progress = GetMovieProgressDialog();
            ASSERT_NE(progress, nullptr);
            // The opening report carries 0.3, yet the bar starts at 0: that fraction belongs to
            // the preparing and not to the clips.
            EXPECT_EQ(progress->GetProgress(), 0);
            // None of these stages may move the bar, even at 0.8.
            for (const std::int32_t process : {iMovieExportProcessPrepare, iMovieExportProcessCreateProjectFile,
                                               iMovieExportProcessMoveToDestination})
                EXPECT_FALSE(report(process, iMovieExportNotificationProgress, 0.8));
            EXPECT_EQ(progress->GetProgress(), 0);
            EXPECT_FALSE(report(iMovieExportProcessCreateTrack, iMovieExportNotificationProgress, 0.4));
            // The fraction 0.4 becomes 40 on the bar's scale.
            EXPECT_EQ(progress->GetProgress(), 40);
            // The end or the cancelling of a track brings 0.9 along, and the bar must stay at 40
            // all the same.
            for (const std::int32_t notification : {iMovieExportNotificationEnd, iMovieExportNotificationCancel})
                EXPECT_FALSE(report(iMovieExportProcessCreateTrack, notification, 0.9));
            EXPECT_EQ(progress->GetProgress(), 40);
            // Takes the dialog away, so `progress` must not be followed from here on.
            EXPECT_FALSE(report(0, iMovieExportNotificationDone, 0));
            EXPECT_EQ(GetMovieProgressDialog(), nullptr);
        });
    });
}

// A desktop that names a program for folders or none, and opens what it is given by writing it down. Until the object
// goes, its programs come first on the search path.
class FolderViewer {
public:
    // The old search path is copied into a string, as the pointer from getenv may not outlast the
    // setenv below; the destructor puts the copy back.
    FolderViewer(const fs::path& home, bool present) : mShown(home / "shown.txt"), mPath(std::getenv("PATH")) {
        const fs::path bin = home / "desktop-bin";
        const std::string handler = present ? "folders.desktop" : "";
        // Answers just the question about the default program for folders. It exits with 0 either
        // way, so only its output tells the two desktops apart.
        WriteFile(bin / "xdg-mime",
                  "#!/bin/sh\n[ \"$*\" = 'query default inode/directory' ] && echo " + handler + "\nexit 0\n");
        // Appends instead of overwriting, so a project opened twice would leave two lines.
        WriteFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + mShown.string() + "'\n");
        for (const char* program : {"xdg-mime", "xdg-open"}) fs::permissions(bin / program, fs::perms::owner_all);
        setenv("PATH", (bin.string() + ":" + mPath).c_str(), 1);
    }
    ~FolderViewer() { setenv("PATH", mPath.c_str(), 1); }

    const fs::path& Shown() const { return mShown; }

private:
    fs::path mShown;
    std::string mPath;
};

// What another program writes, once it has had the time to.
std::string ReadWhenWritten(const fs::path& file) {
    // Waits 200 times 50 milliseconds at most, or ten seconds, and returns at once for a file that
    // is already there.
    for (int tries = 0; tries < 200 && !fs::exists(file); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const platform::Bytes bytes = ReadFile(file);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(ExportingMovieProjects, TheProjectIsShownWhenMadeWhereTheDesktopCanShowFolders) {
    {
        const FolderViewer none(Home(), false);
        Run([&] {
            Menu("Make a Movie Project…");
            platform::FileDialog* dialog = platform::FileDialog::Front();
            ASSERT_NE(dialog, nullptr) << AlertText();
            EXPECT_EQ(dialog->GetTitle(), "Crayonia: Make a Movie Project");
            // Nothing here could show the project.
            EXPECT_FALSE(dialog->IsEnabled(kOpenAfterItem));
            // The box is off as well as disabled, so the export isn't asked for something that
            // can't be done.
            EXPECT_EQ(dialog->GetValue(kOpenAfterItem), 0);
            CancelFileDialog();
        });
    }
    // Made only after `none` has gone at the end of its scope. Were both alive, this one would
    // save a search path that still holds the other's folder.
    const FolderViewer viewer(Home(), true);
    Run([&] {
        Menu("Make a Movie Project…");
        platform::FileDialog* dialog = platform::FileDialog::Front();
        ASSERT_NE(dialog, nullptr) << AlertText();
        EXPECT_TRUE(dialog->IsEnabled(kOpenAfterItem));
        // Where folders can be shown, the box is on without the child touching it.
        EXPECT_EQ(dialog->GetValue(kOpenAfterItem), 1);
        Do([] { platform::FileDialog::Front()->Operate(kHDItem); });
        ChooseFile((Home() / "Trip").string());
        EXPECT_EQ(AlertText(), "");
        // The whole text is compared, so the project must have been opened exactly once, by the
        // name with its extension and as a file URL.
        EXPECT_EQ(ReadWhenWritten(viewer.Shown()), "file://" + (Home() / "Trip.iMovieProject").string() + "\n");
    });
}

TEST_F(ExportingMovieProjects, APlayerMovieIsSmallWithSoundAndGoesToTheVideosToo) {
    Run([&] {
        const Pixel colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
        OpenProjectOfColors(PicturesOf(), colors);
        Click("Show");
        ASSERT_EQ(ScreenName(), "Picker");
        // Takes the name that the copy in the Videos folder would get, so that the copy has to
        // find another.
        WriteFile(platform::MoviesFolder() / "Show.m4v", "a parent");
        // Without a song the export would end in an alert about a missing music library.
        PutASongInTheMusicFolder();
        Menu("Make a Movie for a Player…");
        ASSERT_NE(platform::FileDialog::Front(), nullptr) << AlertText();
        ChooseFile((Home() / "Show.m4v").string());
        EXPECT_EQ(AlertText(), "");
        const fs::path movie = Home() / "Show.m4v";
        ASSERT_TRUE(fs::is_regular_file(movie));
        const std::string streams = Probe(movie, "stream=codec_name,width,height");
        EXPECT_THAT(streams, HasSubstr("codec_name=mpeg4\nwidth=320\nheight=240"));
        EXPECT_THAT(streams, HasSubstr("codec_name=aac"));
        // The slides are timed as in the scenario of the movie project, so 5.75 seconds falls in
        // the middle of the third.
        EXPECT_TRUE(Near(CentreAt(movie, 5.75), colors[2]));
        // A parent's movie of that name in the Videos folder stays; the copy takes a number.
        EXPECT_EQ(ReadFile(platform::MoviesFolder() / "Show.m4v").size(), 8u);
        EXPECT_EQ(ReadFile(platform::MoviesFolder() / "Show 1.m4v"), ReadFile(movie));
    });
}

TEST_F(ExportingMovieProjects, AJobIsMadeWithItsExporterAndAMissingOneCannotBeDeleted) {
    Tintora::MovieEditorExportJob* job = Tintora::NewMovieEditorExportJob();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->GetStandardID(), iMovieExportVideoStandardNTSC);
    EXPECT_NO_THROW(Tintora::DeleteMovieEditorExportJob(job));
    // Unlike C++'s own delete, which ignores a null pointer, this call must throw.
    EXPECT_ANY_THROW(Tintora::DeleteMovieEditorExportJob(nullptr));
}

TEST_F(ExportingMovieProjects, AMovieTheMusicLibraryCannotTakeIsStillSavedAndTheChildIsTold) {
    Tintora::AddMovieEvent event;
    // The event is tried by itself first: with no path it is refused, and with one it names its
    // routine and holds just that path.
    EXPECT_EQ(Tintora::MakeAddMovieToITunesEvent(event, nullptr), -50);
    ASSERT_EQ(Tintora::MakeAddMovieToITunesEvent(event, "/a/b.m4v"), kNoError);
    EXPECT_EQ(event.subroutine, "add_movie_to_itunes");
    EXPECT_EQ(event.paths, std::vector<std::string>{"/a/b.m4v"});
    Run([&] {
        const Pixel colors[] = {0xFF00FF00};
        OpenProjectOfColors(PicturesOf(), colors);
        Click("Show");
        // Without a song there is no music library to take the movie.
        Menu("Make a Movie for a Player…");
        ChooseFile((Home() / "Green.m4v").string());
        EXPECT_THAT(AlertText(), HasSubstr("“Green.m4v” was saved, but there is no music library to add it to"));
        Answer("OK");
        EXPECT_TRUE(fs::is_regular_file(Home() / "Green.m4v"));
        EXPECT_FALSE(fs::exists(platform::MoviesFolder() / "Green.m4v"));
        // The Videos folder, where the library keeps its movies, cannot be made.
        PutASongInTheMusicFolder();
        // A plain file now stands where the folder should be. This relies on the first export
        // having made no Videos folder, as checked above for its movie.
        WriteFile(platform::MoviesFolder(), "not a folder");
        Menu("Make a Movie for a Player…");
        ChooseFile((Home() / "Green 2.m4v").string());
        // There is a library this time, so the text names the music program instead. In both cases
        // the movie itself must stay where the child saved it.
        EXPECT_THAT(AlertText(), HasSubstr("“Green 2.m4v” was saved, but there is no music program to add it to"));
        Answer("OK");
        EXPECT_TRUE(fs::is_regular_file(Home() / "Green 2.m4v"));
    });
}

TEST_F(ExportingMovieProjects, AMovieToolkitTooOldForPlayersAsksAndThenOnlyWritesTheMovie) {
    Run([&] {
        const Pixel colors[] = {0xFF0000FF};
        OpenProjectOfColors(PicturesOf(), colors);
        Click("Show");
        // Must come before the menu command, so that the export meets the older version.
        platform::SetMovieToolkitVersionForTesting(0x06510000);
        Menu("Make a Movie for a Player…");
        ChooseFile((Home() / "Old.m4v").string());
        EXPECT_THAT(AlertText(), HasSubstr("can't take movies"));
        Answer("Cancel");
        // The question comes before anything is written, so "Cancel" leaves no file.
        EXPECT_FALSE(fs::exists(Home() / "Old.m4v"));
        Menu("Make a Movie for a Player…");
        ChooseFile((Home() / "Old.m4v").string());
        Answer("Continue");
        // No song was put in the music folder, yet no alert tells of a missing library: after
        // "Continue" the movie is written and goes no further.
        EXPECT_EQ(AlertText(), "");
        EXPECT_TRUE(fs::is_regular_file(Home() / "Old.m4v"));
        EXPECT_FALSE(fs::exists(platform::MoviesFolder() / "Old.m4v"));
    });
}

TEST_F(ExportingMovieProjects, AFullDiskIsToldAndTheExportStillReportsItsFailure) {
    Run([&] {
        const Pixel colors[] = {0xFFFF0000, 0xFF00FF00};
        OpenProjectOfColors(PicturesOf(), colors);
        // Static, so that the lambda given to the observer can set it without a capture.
        static double needed = 0;
        Tintora::MovieExportObserver observer;
        // Never asks to cancel, so the lack of room is what ends the export.
        observer.progress.shouldCancelProcess = [](void*, std::int32_t, const std::string&, const std::string&,
                                                   std::int32_t, double, std::int32_t*) { return false; };
        observer.diskSpace = [](const std::string&, double bytes) {
            needed = bytes;
            return 1;
        };
        Status status = 0;
        Do([&] {
            // Lives inside the step together with the call, so the disk counts as full for the
            // whole run.
            const platform::FreeSpaceOverride full(2 * 1024 * 1024);
            status = Tintora::RunMovieEditorExport(Home() / "Show", 1, &observer, false);
        });
        // The child hears how much room is needed, and nothing goes on as if the project were there.
        EXPECT_GT(needed, 2 * 1024 * 1024);
        EXPECT_EQ(status, iMovieExportErrNotEnoughSpace);
        EXPECT_FALSE(fs::exists(Home() / "Show"));
    });
}

TEST_F(ExportingMovieProjects, ATakenNameIsRefusedWithoutOfferingToReplaceAndTheDialogComesBack) {
    Run([&] {
        Drag(OnCanvas(100, 100), OnCanvas(300, 200));
        // A plain file stands where the project's folder would go.
        WriteFile(Home() / "Sun", "somebody's file");
        Menu("Make a Movie Project…");
        ChooseFile((Home() / "Sun").string());
        EXPECT_THAT(AlertText(), HasSubstr("is already taken"));
        Answer("OK");
        // Asserted before the dialog is cancelled: once the alert is answered, the child must be
        // able to choose another name straight away.
        ASSERT_NE(platform::FileDialog::Front(), nullptr);
        CancelFileDialog();
        EXPECT_EQ(ReadFile(Home() / "Sun").size(), std::string("somebody's file").size());
    });
}

TEST_F(ExportingMovieProjects, AChildIsToldOnceThatThereIsNoRoomForTheProject) {
    Run([&] {
        Drag(OnCanvas(100, 100), OnCanvas(300, 200));
        // Kept to the end of the scenario, since the export runs on between the steps below and
        // has to find the disk full whenever it looks.
        const platform::FreeSpaceOverride full(2 * 1024 * 1024);
        Menu("Make a Movie Project…");
        ChooseFile((Home() / "Sun").string());
        EXPECT_THAT(AlertText(), HasSubstr("no room to make a movie project of your picture"));
        Answer("OK");
        // A second alert waiting behind the first would show up here.
        EXPECT_EQ(AlertText(), "");
        EXPECT_FALSE(fs::exists(Home() / "Sun"));
    });
}

TEST_F(ExportingMovieProjects, AMovieChosenToBeReplacedComesBackWhenTheNewOneCannotBeMade) {
    Run([&] {
        Drag(OnCanvas(100, 100), OnCanvas(300, 200));
        const fs::path destination = Home() / "Sun.m4v";
        WriteFile(destination, "yesterday's movie");
        // Keeps the alert about a missing music library out of the way, so the alerts below are
        // about the file and the room alone.
        PutASongInTheMusicFolder();
        {
            const platform::FreeSpaceOverride full(1024 * 1024);
            Menu("Make a Movie for a Player…");
            ChooseFile(destination.string());
            EXPECT_THAT(AlertText(), HasSubstr("already"));
            Answer("Replace");
            // The room is found wanting only after the child has agreed to replace, which is when
            // the old movie is most easily lost.
            EXPECT_THAT(AlertText(), HasSubstr("no room"));
            Answer("OK");
        }
        EXPECT_EQ(ReadFile(destination).size(), std::string("yesterday's movie").size());
        // Only files are listed, so the music folder doesn't count, but a half-made movie or an
        // old one set aside would.
        EXPECT_EQ(ListedNames(Home()), std::vector<std::string>{"Sun.m4v"});
        // Made, it takes the old one's place, and nothing is left beside it.
        Menu("Make a Movie for a Player…");
        ChooseFile(destination.string());
        Answer("Replace");
        EXPECT_EQ(AlertText(), "");
        // The old text was 17 characters long, so more than 1000 bytes can only be the new movie.
        EXPECT_GT(ReadFile(destination).size(), 1000u);
        EXPECT_EQ(ListedNames(Home()), std::vector<std::string>{"Sun.m4v"});
    });
}

// Each export is made again with every write failing from the first on, then from the second on, and so on, until one
// gets through: each failure is reported and leaves the folders as they were.
enum class MovieKind { kClassic, kHD, kPlayer };

// One kind to a test: each kind is written once for every write that can fail, which takes a while.
class AWriteFailingAtAnyStep : public Scenario, public testing::WithParamInterface<MovieKind> {};

TEST_P(AWriteFailingAtAnyStep, LeavesNothingBehind) {
    const MovieKind kind = GetParam();
    Run([&] {
        const Pixel colors[] = {0xFFFF0000};
        OpenProjectOfColors(PicturesOf(), colors);
        // Takes in folders as well as files, and sorts them, since two listings of the same folder
        // may differ in order.
        const auto entries = [](const fs::path& folder) {
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
            std::ranges::sort(names);
            return names;
        };
        // Listed after the project has been opened, so its own files belong to the state that each
        // failure must leave.
        const std::vector<std::string> home = entries(Home());
        const std::vector<std::string> work = entries(iMovieExportGetTemporaryDirectory());
        const fs::path destination = Home() / (kind == MovieKind::kPlayer ? "Show.m4v" : "Show");
        // Starts true to let the loop begin; the loop is over once a run makes fewer than `nth`
        // writes and so never meets the fault. The limit of 200 keeps it from running on forever.
        bool struck = true;
        int nth = 1;
        for (; struck && nth < 200; ++nth) {
            SCOPED_TRACE(testing::Message() << "write " << nth);
            Status status = 0;
            bool done = false;
            // May return while the export still waits for an answer to an alert, so `done` tells
            // when the run is really over.
            Do([&] {
                const platform::WriteFault fault(nth, std::errc::no_space_on_device,
                                                 platform::WriteFault::Duration::kFromThenOn);
                status = kind == MovieKind::kPlayer
                             ? Tintora::RunPlayerMovieExport(destination, nullptr)
                             : Tintora::RunMovieEditorExport(destination, 1, nullptr, kind == MovieKind::kHD);
                // Read here because `fault` ends with this step.
                struck = fault.Struck();
                done = true;
            });
            // A failure may be told in an alert first.
            for (int alerts = 0; !done && alerts < 3; ++alerts) {
                // The export can go on only after the answer, and Wait then gives it time to
                // finish or to bring up the next alert.
                if (!AlertText().empty()) Answer("OK");
                Wait();
            }
            ASSERT_TRUE(done) << AlertText();
            // This run wasn't disturbed, so the checks for a failure don't apply to it.
            if (!struck) break;
            EXPECT_NE(status, 0);
            EXPECT_EQ(entries(Home()), home);
            EXPECT_EQ(entries(iMovieExportGetTemporaryDirectory()), work);
        }
        EXPECT_FALSE(struck);
        // `nth` is now the number of the run that got through. Above 3 means that at least three
        // runs before it were struck, so the loop has tested something.
        EXPECT_GT(nth, 3);
        // Called directly, the export makes the project at the very path it is given, in the HD
        // form too; the extension seen after the menu command isn't added here.
        EXPECT_TRUE(fs::exists(destination));
    });
}

// The names follow the order of MovieKind, whose value is the index: kPlayer is 2 and gives
// "PlayerMovie". A new kind needs its name here and its value in the suite below. GoogleTest
// allows only letters, digits and underscores in such names.
std::string NameOf(const testing::TestParamInfo<MovieKind>& info) {
    constexpr const char* kNames[] = {"MovieProject", "HDMovieProject", "PlayerMovie"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Exporting, AWriteFailingAtAnyStep,
                         testing::Values(MovieKind::kClassic, MovieKind::kHD, MovieKind::kPlayer), NameOf);

TEST_F(ExportingMovieProjects, AFailedPlayerExportLeavesSomeoneElsesFile) {
    Run([&] {
        const Pixel colors[] = {0xFFFF0000};
        OpenProjectOfColors(PicturesOf(), colors);
        const fs::path destination = Home() / "Show.m4v";
        WriteFile(destination, "someone else's");
        Status status = 0;
        Do([&] { status = Tintora::RunPlayerMovieExport(destination, nullptr); });
        // Called directly, the export neither asks nor replaces: a taken name comes back as a
        // status, and the question is left to the menu command.
        EXPECT_EQ(status, -8880);
        EXPECT_EQ(ReadFile(destination).size(), std::string("someone else's").size());
        // The name must be free again, or the next call would be refused for that reason and never
        // get as far as the room on the disk.
        fs::remove(destination);
        // A failure of its own leaves nothing behind.
        Do([&] {
            const platform::FreeSpaceOverride full(1024 * 1024);
            status = Tintora::RunPlayerMovieExport(destination, nullptr);
        });
        EXPECT_EQ(status, iMovieExportErrNotEnoughSpace);
        EXPECT_FALSE(fs::exists(destination));
    });
}

}  // namespace
}  // namespace test
