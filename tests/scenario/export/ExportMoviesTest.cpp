/*
 * Exports pages and projects as movies by working the application's own menus and dialogs, or by
 * calling the export functions directly, then measures the files with ffprobe and ffmpeg. The
 * helpers at the top turn a movie into numbers that can be compared: a length, a decoded frame, a
 * mean volume. Tests set up a page or project inside Run, export it, and compare the movie with
 * the timeline worked out from slide intervals and transitions. Others press Cancel, make the
 * export fail or watch the temporary folder, and check which files are left and what the alerts
 * say. Work on the application's objects goes through Do, while menu picks and alert answers are
 * made outside it.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <set>

#include "Gravix/audio/waves/pcmXDec.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/dialogs/ExportFormats.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/ExportTarget.h"
#include "Tintora/export/TempExport.h"
#include "Tintora/export/movieeditor/MovieEditorExport.h"
#include "Tintora/export/movies/ExportMovies.h"
#include "Tintora/export/movies/SlideExport.h"
#include "Tintora/slideshow/SlideTransitions.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/files/Folders.h"
#include "platform/files/Volumes.h"
#include "platform/files/WriteFault.h"
#include "platform/graphics/PictureCodecs.h"
#include "tests/scenario/export/ExportSteps.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/scenario/picker/PickerSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"
#include "tests/support/Sounds.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Tintora;
using testing::HasSubstr;

// Position of the movie format in a page's export dialog. A project's dialog has its own
// numbering, where the cancel test picks 1.
constexpr int kMovieItem = 8;

// The nw=1 option drops the section lines around each stream, so the output is bare key=value
// lines that tests can match as one run of text. Errors are not part of the returned text.
std::string Probe(const fs::path& file, const std::string& entries) {
    return RunProgram("ffprobe", {"-v", "error", "-show_entries", entries, "-of", "default=nw=1", file.string()})
        .output;
}

// The output reads like "duration=6.500000", and the number starts after the 9 characters of
// "duration=". Empty output gives 0, so a file that is missing fails the length check instead of
// throwing.
double DurationOf(const fs::path& file) {
    const std::string text = Probe(file, "format=duration");
    return text.size() > 9 ? std::stod(text.substr(9)) : 0;
}

// With -ss ahead of -i, ffmpeg seeks in the movie and then writes the one frame showing at that
// time. A time past the end yields no picture, and the decoding check then fails and names the
// time.
platform::Image FrameAt(const fs::path& movie, double seconds) {
    const TemporaryFolder folder;
    RunProgram("ffmpeg", {"-v", "error", "-ss", std::to_string(seconds), "-i", movie.string(), "-frames:v", "1",
                          (folder / "frame.png").string()});
    platform::DecodedPicture picture;
    EXPECT_EQ(platform::DecodePicture(ReadFile(folder / "frame.png"), picture), 0) << seconds;
    return picture.image;
}

// volumedetect reports through ffmpeg's log at info level, so this call needs "-v info" and reads
// the error stream, unlike the others.
double VolumeBetween(const fs::path& movie, double from, double to) {
    const std::string output =
        RunProgram("ffmpeg", {"-v", "info", "-ss", std::to_string(from), "-t", std::to_string(to - from), "-i",
                              movie.string(), "-af", "volumedetect", "-f", "null", "-"})
            .errors;
    const auto at = output.find("mean_volume: ");
    // The number follows the 13 characters of "mean_volume: ", and std::stod stops at the " dB"
    // behind it. Without such a line the result is -1000, below every threshold used here, so a
    // stretch with no audio counts as silent.
    return at == std::string::npos ? -1000 : std::stod(output.substr(at + 13));
}

// Video compression shifts colours, so each channel may be off by up to 39. Pure red 0xFFFF0000
// matches 0xFFE01010, for instance, with differences of 31, 16 and 16. Alpha is not compared.
bool Near(Pixel a, Pixel b) {
    return std::abs(RedOf(a) - RedOf(b)) < 40 && std::abs(GreenOf(a) - GreenOf(b)) < 40 &&
           std::abs(BlueOf(a) - BlueOf(b)) < 40;
}

// The length is given to the tone as a count of samples: 6 seconds at 22050 Hz are 132300.
void AddSound(double seconds) {
    const Bytes sound = Tone(static_cast<std::uint32_t>(seconds * 22050), 22050).Build();
    Do([&] { FindEaselCanvas()->InsertObject(*Item(kSoundObject, sound)); });
}

// The file is named without an extension: callers pass "Sun" and find "Sun.mov". The format has to
// be picked while the dialog is still in front, before ChooseFile answers it.
void ExportMovie(const fs::path& file) {
    Menu("Export…");
    Do([] { platform::FileDialog::Front()->Operate(kExportFormatItem, kMovieItem); });
    ChooseFile(file);
}

// A project of pictures kept in `folder`, each shown for a second, without transitions.
void OpenProjectOfPictures(const fs::path& file, const fs::path& folder, std::initializer_list<std::string> names) {
    auto project = std::make_unique<RDocument>(tFilePath(file), true);
    SlideEntry entry = SlideEntry::Defaults();
    entry.mInterval = 1;
    // The interval counts only in a timed mode. A slide that waits for input is exported with the
    // user's default interval instead, and mInterval is passed over.
    entry.mTimingMode = SlideEntry::TimingMode::kAfterInterval;
    entry.mTransition = SlideEntry::kNoTransition;
    // Pages are numbered from 1 in the order of the names. A name may be repeated, which gives
    // several slides of one picture.
    int number = 1;
    for (const std::string& name : names) {
        RPage* page = project->CreatePage(tFilePath(folder / (name + ".crn")), number++, entry, false);
        EXPECT_EQ(project->StorePageEntry(*page), 0);
    }
    // Ownership passes to the application here, so the pages are created and stored first, while
    // the project is still held locally.
    App().SetCurrentProject(std::move(project));
}

using ExportingMovies = Scenario;

// Cancel is pressed half way through replacing an old movie: the old movie stays as it was, alone in its folder.
void ExpectCancelKeepsTheOldMovie(const fs::path& file, const std::function<void()>& startExport) {
    fs::create_directories(file.parent_path());
    // Plain text can't be mistaken for a movie, so even a partly overwritten file shows up in the
    // comparison below.
    WriteFile(file, "an old movie");
    // It has to exist before the export starts, since it waits for the progress dialog with this
    // message and presses Cancel once the progress reaches 50.
    const CancelInProgress cancel(GetLocalizedString("Localizable", "Exporting to QuickTime movie...").bytes(), 50);
    startExport();
    Answer("Replace");
    EXPECT_GE(cancel.PressedAt(), 50);
    EXPECT_EQ(AlertText(), "");
    EXPECT_EQ(AsText(ReadFile(file)), "an old movie");
    // Listing the whole folder finds a half-written movie under whatever name it was given. For
    // this the folder must hold nothing else, which is why callers use a subfolder of their own.
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) left.push_back(entry.path());
    EXPECT_THAT(left, testing::ElementsAre(file));
}

TEST_F(ExportingMovies, CancellingAPageOrProjectMovieKeepsTheOldFileAndLeavesNoHalfOne) {
    Run([&] {
        DrawTwoMarks();
        // Longer than a still page, or there is no progress to cancel in.
        AddSound(6);
        const fs::path fridge = Home() / "Page";
        ExpectCancelKeepsTheOldMovie(fridge / "Sun.mov", [&] { ExportMovie(fridge / "Sun"); });
    });
    Run([&] {
        MakeTrip();
        const fs::path fridge = Home() / "Show";
        ExpectCancelKeepsTheOldMovie(fridge / "Trip.mov", [&] {
            Menu("Export…");
            Do([] { platform::FileDialog::Front()->Operate(kExportFormatItem, 1); });
            ChooseFile(fridge / "Trip");
        });
    });
}

TEST_F(ExportingMovies, APageMoviePlaysItsPictureStickerAndSoundForAsLongAsTheSound) {
    Run([&] {
        DrawTwoMarks();
        Place(300, 200);
        // The sticker's place is read from the page before the export, to know where to look for
        // it in the frame.
        const Rect sticker = StickerRects().at(0);
        AddSound(2.9);
        ExportMovie(Home() / "Sun");
        EXPECT_EQ(AlertText(), "");

        const fs::path file = Home() / "Sun.mov";
        const std::string streams = Probe(file, "stream=codec_name,width,height,time_base");
        // ffprobe prints fields in its own fixed order, so they can be matched as consecutive
        // lines. Times in the picture track count in units of 1/600 second, which makes 2.9
        // seconds 1740 units.
        EXPECT_THAT(streams, HasSubstr("codec_name=h264\nwidth=600\nheight=452\ntime_base=1/600"));
        EXPECT_THAT(streams, HasSubstr("codec_name=aac"));
        // 2.9 seconds, not cut to 2.
        EXPECT_NEAR(DurationOf(file), 2.9, 0.05);

        const platform::Image frame = FrameAt(file, 1.0);
        // These two points lie on the marks that DrawTwoMarks leaves, and (200, 300) below is bare
        // paper. Only their not being white is checked, not their colour.
        EXPECT_FALSE(Near(frame.View().At(70, 30), kPaperWhite | 0xFF000000));
        EXPECT_FALSE(Near(frame.View().At(530, 420), kPaperWhite | 0xFF000000));
        EXPECT_TRUE(Near(frame.View().At(sticker.right - 20, sticker.bottom - 20), 0xFF0000FF)) << "the sticker's blue";
        EXPECT_TRUE(Near(frame.View().At(200, 300), 0xFFFFFFFF));
        // The stretch stays clear of both ends of the 2.9 second sound, so the mean is taken over
        // the tone alone.
        EXPECT_GT(VolumeBetween(file, 0.2, 2.6), -20);
    });
}

TEST_F(ExportingMovies, APageWithoutSoundLastsFiveSecondsAndAnAnimationPlaysOnItsOwn) {
    Run([&] {
        Place(100, 100, 12);
        const Rect sticker = StickerRects().at(0);
        ExportMovie(Home() / "Sun");
        const fs::path file = Home() / "Sun.mov";
        EXPECT_NEAR(DurationOf(file), 5.0, 0.05);
        // The red quarter moves 5 pixels in each frame, at the animation's own speed.
        const Point topLeft = sticker.TopLeft() + Point{10, 10};
        EXPECT_TRUE(Near(FrameAt(file, 0.0).View().At(topLeft.x, topLeft.y), 0xFFFF0000));
        // Follows a single row, 10 pixels below the sticker's top, and gives the distance from the
        // sticker's left edge to its last red pixel. A row without red gives a negative or zero
        // distance.
        const auto redSpan = [&](double seconds) {
            const platform::Image image = FrameAt(file, seconds);
            int right = 0;
            for (int x = sticker.left; x < sticker.right; ++x)
                if (Near(image.View().At(x, topLeft.y), 0xFFFF0000)) right = x;
            return right - sticker.left;
        };
        // At 5 pixels a frame, growing by more than 10 takes at least three frames, so a picture
        // that stands still or barely moves fails.
        EXPECT_GT(redSpan(0.5), redSpan(0.0) + 10);
    });
}

// A toon drawn straight on the stage, and the same toon moving within a sprite of a movie of one frame, play in a
// page's movie as on the page: one frame after another at the toon's speed, a pass through its ten frames, and the pass
// again from its first frame for as long as the page lasts.
TEST_F(ExportingMovies, AnAnimationPlaysPassesOfItsLongestTimeline) {
    WriteFile(Home() / "Sprite.swf", ToonInASprite());

    // The right edge of the red quarter, the only red of the page.
    const auto redRight = [](const platform::Image& image) {
        // Stays -1 when nothing is red, which the check on the first frame turns into a failure
        // before it can serve as the base for the others.
        int right = -1;
        for (int y = 0; y < image.GetSize().height; ++y)
            for (int x = 0; x < image.GetSize().width; ++x)
                if (Near(image.View().At(x, y), 0xFFFF0000)) right = std::max(right, x);
        return right;
    };
    struct Case {
        const char* name;
        std::function<void()> add;
    };
    const Case cases[] = {
        {"on the stage", [] { Place(100, 100, 10); }},
        {"in a sprite",
         [&] {
             Menu("Add an Animation…");
             ChooseFile((Home() / "Sprite.swf").string());
             // A failed ASSERT leaves only this lambda, not the test. The count of animations
             // after add() is what stops the test when the animation didn't arrive.
             ASSERT_EQ(AlertText(), "");
         }},
    };
    Run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            c.add();
            ASSERT_EQ(Page().GetData().GetExistingObjects(kFlashObject).size(), 1U);
            const fs::path file = Home() / (std::string(c.name) + ".mov");
            ExportMovie(file.parent_path() / c.name);
            ASSERT_EQ(AlertText(), "");
            EXPECT_NEAR(DurationOf(file), 5.0, 0.05);
            // At 12 frames a second the red moves 5 pixels a frame, over frames 0 to 9 of a pass of 10/12 s.
            const int first = redRight(FrameAt(file, 0.0));
            ASSERT_GT(first, 0);
            // Frames 3, 6 and 9 lie in the first pass, 10 is the first frame again, and 13 and 49
            // lie in later passes. The extra 0.5 samples the middle of a frame, so rounding can't
            // pick its neighbour: frame 13 is read at 1.125 s and expected 5 * 3 = 15 pixels right
            // of the first.
            for (const int frame : {3, 6, 9, 10, 13, 49})
                EXPECT_NEAR(redRight(FrameAt(file, (frame + 0.5) / 12)), first + 5 * (frame % 10), 1) << frame;
            // Takes the animation off the page again, since the next case expects exactly one and
            // the search for red covers the whole frame.
            Click("Undo");
            ASSERT_EQ(Page().GetData().GetExistingObjects(kFlashObject).size(), 0U);
        }
    });
}

TEST_F(ExportingMovies, OnlyAPageThatPlaysLongerThanAStillPageOrHasAnAnimationShowsProgress) {
    const struct {
        const char* name;
        std::function<void()> fill;
        bool showsProgress;
    } pages[] = {
        {"Painting", [] { DrawTwoMarks(); }, false},
        {"Short sound", [] { AddSound(3); }, false},
        {"Long sound", [] { AddSound(6); }, true},
        {"Animation", [] { Place(300, 226); }, true},
    };
    for (const auto& page : pages) {
        Run([&] {
            page.fill();
            // With 0 Cancel is pressed as soon as a progress dialog appears. PressedAt stays at -1
            // when none does, which tells the two kinds of page apart.
            const CancelInProgress cancel(GetLocalizedString("Localizable", "Exporting to QuickTime movie...").bytes(),
                                          0);
            ExportMovie(Home() / page.name);
            EXPECT_EQ(cancel.PressedAt() >= 0, page.showsProgress) << page.name;
        });
        // The second sign of the same thing: where progress appeared the export was cancelled and
        // left no file, and where none did it ran to its end.
        EXPECT_EQ(fs::exists(Home() / (std::string(page.name) + ".mov")), !page.showsProgress) << page.name;
    }
}

// A movie lasts its length to the frame, its picture and its sound alike: the last picture keeps its whole frame,
// and the sound ends with it.
TEST_F(ExportingMovies, AMovieAndEachOfItsTracksLastExactlyItsLength) {
    const Pixel colors[] = {0xFFFF0000, 0xFF00FF00};
    const struct {
        const char* name;
        std::function<fs::path()> make;
        double seconds;
    } movies[] = {
        {"A painting alone",
         [&] {
             DrawTwoMarks();
             ExportMovie(Home() / "Painting");
             return Home() / "Painting.mov";
         },
         5.0},
        {"A page with a sound of 12 s",
         [&] {
             AddSound(12);
             ExportMovie(Home() / "Sound");
             return Home() / "Sound.mov";
         },
         12.0},
        {"Two slides of 7 s",
         [&] {
             // The last argument turns the transitions off, so the length is 7 + 7 = 14 seconds.
             // Without it the second slide gets its 2 second transition, and the same slides last
             // 16.
             OpenProjectOfColors(PicturesOf(), colors, 7.0F, false);
             Do([&] { (void)ExportProjectMovie(tFilePath(Home() / "Slides.mov")); });
             return Home() / "Slides.mov";
         },
         14.0},
        {"Two slides of 7 s with a transition of 2 s",
         [&] {
             // The same slides again, made anew.
             for (const char* slide : {"Slide0.crn", "Slide1.crn"}) fs::remove(PicturesOf() / slide);
             OpenProjectOfColors(PicturesOf(), colors, 7.0F);
             Do([&] { EXPECT_EQ(ExportProjectMovie(tFilePath(Home() / "Show.mov")), kNoError); });
             return Home() / "Show.mov";
         },
         16.0},
    };
    for (const auto& movie : movies) {
        Run([&] {
            const fs::path file = movie.make();
            EXPECT_EQ(AlertText(), "") << movie.name;
            // The tolerance is well under one unit of 1/600 second (about 0.0017), so a movie that
            // is a single unit too long or short fails.
            EXPECT_NEAR(DurationOf(file), movie.seconds, 0.0005) << movie.name;
            const std::string streams = Probe(file, "stream=codec_type,duration");
            // Both tracks are required of every movie, so even the painting that has no sound must
            // come with an audio track of its full length.
            for (const char* type : {"video", "audio"}) {
                const auto at = streams.find(std::string("codec_type=") + type + "\nduration=");
                ASSERT_NE(at, std::string::npos) << movie.name << ": " << streams;
                // `at` is the start of "codec_type=...", so the next line break leads to the
                // duration line and the "=" after it to the number. Searching from `at` keeps the
                // other track's duration from being read.
                const double seconds = std::stod(streams.substr(streams.find('=', streams.find('\n', at)) + 1));
                EXPECT_NEAR(seconds, movie.seconds, 0.0005) << movie.name << ", " << type;
            }
        });
    }
}

TEST_F(ExportingMovies, AFailureAtAnyStepLeavesTheOldMovie) {
    Run([&] {
        DrawTwoMarks();
        const fs::path fridge = Home() / "Fridge";
        const fs::path file = fridge / "Sun.mov";
        // The export is handed over as a function because it is started again for each failure.
        // The last function describes the finished movie: a page without sound, 5 seconds long.
        const int failures = ReplaceFailingEachChange(
            file, 4, [&] { ExportMovie(fridge / "Sun"); }, [&] { EXPECT_NEAR(DurationOf(file), 5.0, 0.05); });
        // Guards against an empty success: with hardly a failure provoked, the old movie's
        // survival would prove nothing.
        EXPECT_GE(failures, 2);
    });
}

TEST_F(ExportingMovies, AProjectMovieShowsEachSlideForItsTimeWithTransitionsBetween) {
    Run([&] {
        const Pixel colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
        OpenProjectOfColors(PicturesOf(), colors);
        Do([&] { EXPECT_EQ(ExportProjectMovie(tFilePath(Home() / "Show.mov")), kNoError); });
        EXPECT_EQ(AlertText(), "");
        const fs::path file = Home() / "Show.mov";
        // Three slides of 1.5 seconds and one transition of 2 before the second.
        EXPECT_NEAR(DurationOf(file), 6.5, 0.05);
        // The first slide shows from 0 to 1.5 s, the transition runs to 3.5, the second slide to
        // 5.0 and the third to 6.5. The times sampled here and below fall well inside those
        // stretches.
        EXPECT_TRUE(Near(FrameAt(file, 0.75).View().At(300, 226), colors[0]));
        // Half way through the transition, both slides show.
        const platform::Image during = FrameAt(file, 2.5);
        int red = 0, green = 0;
        // Transform serves only to visit the pixels: each is handed back unchanged while the two
        // colours are counted.
        during.View().Transform([&](Pixel p) {
            red += Near(p, colors[0]);
            green += Near(p, colors[1]);
            return p;
        });
        // A tenth of the 600 by 452 frame, 27120 pixels, is asked of each colour, far more than
        // blurring along an edge could produce.
        EXPECT_GT(red, 600 * 452 / 10);
        EXPECT_GT(green, 600 * 452 / 10);
        EXPECT_TRUE(Near(FrameAt(file, 4.2).View().At(300, 226), colors[1]));
        EXPECT_TRUE(Near(FrameAt(file, 5.75).View().At(300, 226), colors[2]));
        // The transition's sound plays with it, and only then.
        EXPECT_GT(VolumeBetween(file, 1.6, 3.4), -50);
        EXPECT_LT(VolumeBetween(file, 0.1, 1.4), -80);
    });
}

// The movies that the movie editor's or the player's export makes show in that export's progress, as its first
// tenth, which stays open for the rest of that export unless the movie fails.
TEST_F(ExportingMovies, AMovieForTheMovieEditorOrThePlayerShowsInThatExportsProgress) {
    const struct {
        std::uint32_t purpose;
        const char* message;
    } exports[] = {{0, "Making a movie project..."}, {100, "Making a movie for the player..."}};
    Run([&] {
        const Pixel colors[] = {0xFFFF0000, 0xFF00FF00};
        OpenProjectOfColors(PicturesOf(), colors);
        for (const auto& forExport : exports) {
            const std::string message = GetLocalizedString("Localizable", forExport.message).bytes();
            const fs::path made = Home() / (std::to_string(forExport.purpose) + ".mov");
            const fs::path cancelled = Home() / (std::to_string(forExport.purpose) + " again.mov");
            // Watches for the ordinary export dialog, which must not appear when the movie is made
            // for another export. It stays at -1 if all is well, and would cancel the export if
            // the dialog did open.
            const CancelInProgress own(GetLocalizedString("Localizable", "Exporting to QuickTime movie...").bytes(), 0);
            Do([&] {
                // The purpose must be set before the export starts, since it decides whose
                // progress dialog the movie reports to.
                SetMovieExportPurpose(forExport.purpose);
                EXPECT_EQ(ExportProjectMovie(tFilePath(made)), kNoError);
                const VDriverProgressDialog* progress = GetMovieProgressDialog();
                ASSERT_NE(progress, nullptr) << forExport.purpose;
                EXPECT_EQ(progress->GetContents().message, message);
                // A finished movie leaves the shared dialog at 10 of 100, open for the rest of the
                // work, and the purpose as it was set.
                EXPECT_EQ(progress->GetProgress(), 10);
                EXPECT_EQ(GetMovieExportPurpose(), forExport.purpose);
                // As the export does once its movies are in.
                (void)ExportToIMovieProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationDone, 0, nullptr);
            });
            EXPECT_EQ(own.PressedAt(), -1) << "a dialog of its own";
            EXPECT_NEAR(DurationOf(made), 5.0, 0.05);

            // Now the shared dialog itself is cancelled, at its first sign of progress. As the
            // movie owns only the first tenth, the press has to land between 0 and 10.
            const CancelInProgress cancel(message, 0);
            Do([&] {
                EXPECT_EQ(ExportProjectMovie(tFilePath(cancelled)), platform::kUserCancelledError);
                EXPECT_EQ(GetMovieProgressDialog(), nullptr);
                // A movie that fails closes the shared dialog and raises the purpose by 2, so 0
                // becomes 2 and 100 becomes 102.
                EXPECT_EQ(GetMovieExportPurpose(), forExport.purpose + 2);
            });
            EXPECT_THAT(cancel.PressedAt(), testing::AllOf(testing::Ge(0), testing::Le(10)));
            EXPECT_EQ(AlertText(), "");
            EXPECT_FALSE(fs::exists(cancelled));
        }
    });
}

TEST_F(ExportingMovies, SlidesThatWaitForAClickStayTheDefaultIntervalWithOneWarningAndKeepTheirTiming) {
    Run([&] {
        const Pixel colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
        OpenProjectOfColors(PicturesOf(), colors);
        Do([&] {
            // The three values 2.5, 60 and 9 all differ, so the movie's length shows which was
            // used. Page 2 keeps its own 1.5 seconds.
            SetUserSetting(2.5, kSlideShowIntervalKey);
            App().GetCurrentProject()->GetPage(1)->SetSlideTiming(60, SlideEntry::TimingMode::kOnInput);
            App().GetCurrentProject()->GetPage(3)->SetSlideTiming(9, SlideEntry::TimingMode::kAfterReading);
            (void)ExportProjectMovie(tFilePath(Home() / "Show.mov"));
        });
        EXPECT_THAT(AlertText(), HasSubstr("2.5 seconds"));
        Answer("Continue");
        EXPECT_EQ(AlertText(), "") << "one warning for both slides";
        const RDocument& project = *App().GetCurrentProject();
        // The default interval stands in for the length of the movie only. Writing it into the
        // pages would change the user's slide show, so the old intervals and modes must still be
        // there.
        EXPECT_EQ(project.GetPage(1)->GetSlideEntry().mInterval, 60);
        EXPECT_EQ(project.GetPage(1)->GetSlideEntry().mTimingMode, SlideEntry::TimingMode::kOnInput);
        EXPECT_EQ(project.GetPage(3)->GetSlideEntry().mInterval, 9);
        EXPECT_EQ(project.GetPage(3)->GetSlideEntry().mTimingMode, SlideEntry::TimingMode::kAfterReading);
    });
    // 2.5, the transition's 2, 1.5 and 2.5 again.
    EXPECT_NEAR(DurationOf(Home() / "Show.mov"), 8.5, 0.05);
}

TEST_F(ExportingMovies, AProjectSlideKeepsItsPaintingInPlace) {
    Run([&] {
        DrawTwoMarks();
        // A project refers to its pictures as files, so the page has to be saved before a slide
        // can be made of it.
        SaveAs("Marks");
        Do([&] {
            OpenProjectOfPictures(Home() / "Show.cnp", PicturesOf(), {"Marks"});
            (void)ExportProjectMovie(tFilePath(Home() / "Show.mov"));
        });
        const platform::Image frame = FrameAt(Home() / "Show.mov", 0.5);
        // The same two marks are looked up as in a page's own movie, and the middle of the frame
        // must stay blank. A painting that was shifted or scaled on its way into the project would
        // miss these points.
        EXPECT_FALSE(Near(frame.View().At(70, 30), 0xFFFFFFFF));
        EXPECT_FALSE(Near(frame.View().At(530, 420), 0xFFFFFFFF));
        EXPECT_TRUE(Near(frame.View().At(300, 226), 0xFFFFFFFF));
    });
}

TEST_F(ExportingMovies, AnUnreadableSoundInAProjectBlamesTheDiskOnlyWhenItIsFull) {
    Run([&] {
        // The sound object carries 64 equal bytes in place of a tone, so the page can be saved but
        // its sound can't be read.
        Do([] { FindEaselCanvas()->InsertObject(*Item(kSoundObject, Bytes(64, 0x5A))); });
        SaveAs("Noisy");
        Do([&] {
            auto project = std::make_unique<RDocument>(tFilePath(Home() / "Show.cnp"), true);
            SlideEntry entry = SlideEntry::Defaults();
            entry.mTimingMode = SlideEntry::TimingMode::kAfterInterval;
            RPage* page = project->CreatePage(tFilePath(PicturesOf() / "Noisy.crn"), 1, entry, false);
            EXPECT_EQ(project->StorePageEntry(*page), 0);
            App().SetCurrentProject(std::move(project));
        });
        const fs::path file = Home() / "Show.mov";
        const auto exportProject = [&] { Do([&] { (void)ExportProjectMovie(tFilePath(file)); }); };

        exportProject();
        EXPECT_THAT(AlertText(), HasSubstr("couldn't be made into a movie"));
        Answer("OK");
        EXPECT_FALSE(fs::exists(file));

        // Set up only after the first export, so that one sees the real free space. From here on
        // 512 KB are reported, and the same unreadable sound must now be put down to the full
        // disk.
        const platform::FreeSpaceOverride full(512 * 1024);
        exportProject();
        EXPECT_THAT(AlertText(), HasSubstr("The computer is almost full."));
        // The alerts come one after another, and the second can be read only once the first is
        // answered.
        Answer("OK");
        EXPECT_THAT(AlertText(), HasSubstr("There's no room to export"));
        Answer("OK");
        EXPECT_EQ(AlertText(), "");
        EXPECT_FALSE(fs::exists(file));
    });
}

// A slide's sound goes into the movie through its own sound file, and must start when its slide does.
TEST_F(ExportingMovies, ASlidesSoundIsHeardWhileItsSlideShowsAndNeverBefore) {
    Run([&] {
        // Saved before the sound is added, so the two files hold the same page without and with
        // it.
        SaveAs("Quiet");
        AddSound(1.0);
        SaveAs("Noisy");
        const fs::path file = Home() / "Show.mov";
        Do([&] {
            // Each slide lasts one second, so the third, "Noisy", shows from 2.0 to 3.0. The
            // stretches measured below keep a little away from those limits, and two quiet slides
            // ahead of it would expose a sound that starts too early.
            OpenProjectOfPictures(Home() / "Show.cnp", PicturesOf(), {"Quiet", "Quiet", "Noisy", "Quiet"});
            EXPECT_EQ(ExportProjectMovie(tFilePath(file)), kNoError);
        });
        EXPECT_EQ(AlertText(), "");
        EXPECT_NEAR(DurationOf(file), 4.0, 0.05);
        EXPECT_LT(VolumeBetween(file, 0.1, 1.9), -80);
        EXPECT_GT(VolumeBetween(file, 2.1, 2.9), -20);
        EXPECT_LT(VolumeBetween(file, 3.15, 3.9), -80);
        // Its sound file went with the export.
        for (const auto& entry : fs::recursive_directory_iterator(platform::TemporaryItemsFolder()))
            EXPECT_NE(entry.path().extension(), ".aif") << entry.path();
    });
}

TEST_F(ExportingMovies, ATransitionSoundIsWrittenAsAMuLawAiffFileOrNotAtAll) {
    Run([&] {
        Do([&] {
            for (const int number : {0, 12, 31}) {
                const fs::path file = Home() / ("sound" + std::to_string(number) + ".aiff");
                ASSERT_EQ(ExportTransitionSound(number, file), kNoError) << number;
                EXPECT_THAT(Probe(file, "stream=codec_name"), HasSubstr("pcm_mulaw")) << number;
                EXPECT_GT(DurationOf(file), 0.1) << number;
                EXPECT_GT(VolumeBetween(file, 0, DurationOf(file)), -50) << number;
            }
            const fs::path none = Home() / "none.aiff";
            // There is no transition sound of this number. The call must report an error and must
            // not leave an empty file behind.
            EXPECT_NE(ExportTransitionSound(5000, none), kNoError);
            EXPECT_FALSE(fs::exists(none));
        });
    });
    // A slide's own transition sound, by the slide's number.
    Run([&] {
        MakeTrip();
        Do([&] {
            App().GetCurrentProject()->GetPage(2)->SetTransitionSound(12);
            App().GetCurrentProject()->GetPage(3)->SetTransitionSound(31);
            const fs::path twelve = Home() / "twelve.aiff", slide = Home() / "slide.aiff";
            ASSERT_EQ(ExportTransitionSound(12, twelve), kNoError);
            ASSERT_EQ(GetSlideTransitionSound(2, slide), kNoError);
            EXPECT_EQ(ReadFile(slide), ReadFile(twelve));
            // Writes over the file of the slide before. A call that left the old file in place
            // would still match sound 12 and fail the comparison.
            ASSERT_EQ(GetSlideTransitionSound(3, slide), kNoError);
            EXPECT_NE(ReadFile(slide), ReadFile(twelve));
        });
    });
}

// Counts the frames that the engine's plain sounds decode while it is registered.
class CountingDecoder final : public pcmXDec {
public:
    // The counter is only referred to, so it must outlive every decoder made with it.
    CountingDecoder(const waveObj& wave, std::atomic<std::int64_t>& frames) : pcmXDec(wave), mFrames(frames) {}
    Status Read(MutableByteSpan destination, std::int64_t position) override {
        // Counts the frames asked for, worked out from the size of the destination, before the
        // real decoder reads them. A read cut short at the end of the sound therefore still counts
        // in full.
        mFrames += std::ssize(destination) / mWave.GetFormat().BytesPerFrame();
        return pcmXDec::Read(destination, position);
    }

private:
    std::atomic<std::int64_t>& mFrames;
};

TEST_F(ExportingMovies, APageSoundIsDecodedOnceByItsExportAndNotAgainToLearnItsLength) {
    Run([&] {
        AddSound(2);
        std::atomic<std::int64_t> frames = 0;
        const audioDecoderEntry* counting = nullptr;
        Do([&] {
            // While this entry is registered, plain PCM sounds get a CountingDecoder. It adds to
            // `frames` in this scope, so it is unregistered below before the scope ends.
            counting = audioRegisterDecoder(
                kPcmEncoding, [&](const waveObj& wave) { return std::make_unique<CountingDecoder>(wave, frames); });
        });
        ExportMovie(Home() / "Sun");
        Do([&] { EXPECT_EQ(audioUnregisterDecoder(counting), kNoError); });
        EXPECT_EQ(AlertText(), "");
        EXPECT_NEAR(DurationOf(Home() / "Sun.mov"), 2, 0.05);
        // Two seconds at 22050 Hz, all but the last part of a slice: once, not twice.
        EXPECT_GT(frames, 2 * 22050 - 512);
        // One pass over the sound is about 44100 frames and two would be 88200. The limit of 66150
        // lies between them, leaving room for partly filled reads but not for a second pass.
        EXPECT_LT(frames, 3 * 22050);
    });
}

// The names of the sound files made in a folder while it lives. A watch that could not be set up or that lost events
// fails the test as such, instead of reading as a folder where nothing was made.
class MadeSoundFiles {
public:
    // Without IN_NONBLOCK, the last read in Names would wait for a further event instead of
    // reporting that there is none.
    explicit MadeSoundFiles(const fs::path& folder) : mNotify(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // errno is copied at once, because building the check's message may change it.
        const int refused = errno;
        EXPECT_GE(mNotify, 0) << "no watch to be had: " << std::strerror(refused);
        if (mNotify < 0) return;
        // Catches files created in the folder as well as files renamed into it. Subfolders are not
        // watched along with it.
        const int watch = inotify_add_watch(mNotify, folder.c_str(), IN_CREATE | IN_MOVED_TO);
        const int missed = errno;
        EXPECT_GE(watch, 0) << "no watch on " << folder << ": " << std::strerror(missed);
    }
    ~MadeSoundFiles() {
        if (mNotify >= 0) close(mNotify);
    }
    // A copy would close the same descriptor a second time.
    MadeSoundFiles(const MadeSoundFiles&) = delete;
    MadeSoundFiles& operator=(const MadeSoundFiles&) = delete;

    // Empties the queue of events as it reads, so a second call gives only the names that came
    // after the first. Names form a set: a file made twice under one name counts once.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        // Events are read in place through a cast pointer, so the buffer needs the alignment of
        // inotify_event.
        alignas(inotify_event) char buffer[4096];
        ssize_t got = 0;
        int error = 0;
        // Goes on while events arrive and tries again when a signal interrupts the read. After a
        // failed read `got` is negative, so the inner loop is skipped, and `error` keeps the
        // reason the loop ended.
        while ((got = read(mNotify, buffer, sizeof buffer)) > 0 || (got < 0 && (error = errno) == EINTR))
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // An overflow means that events were dropped, and IN_IGNORED that the watch itself
                // is gone. Either way the list of names would be incomplete.
                EXPECT_FALSE(event->mask & (IN_Q_OVERFLOW | IN_IGNORED)) << "the watch lost events: " << event->mask;
                const fs::path name = event->len ? event->name : "";
                if (name.extension() == ".aif" || name.extension() == ".aiff") names.insert(name.string());
                // Events vary in size: a 16 byte header, then `len` bytes of name padded with
                // zeros. "a.aif" takes 16 bytes with its padding, so the next event starts 32
                // bytes on.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        // EAGAIN means the queue was emptied. Any other error, such as that of a descriptor that
        // was never opened, fails the test.
        EXPECT_EQ(error, EAGAIN) << std::strerror(error);
        return names;
    }

private:
    int mNotify = -1;
};

TEST_F(ExportingMovies, EachTransitionSoundIsWrittenIntoATemporaryFileOfItsOwn) {
    Run([&] {
        const Pixel colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
        OpenProjectOfColors(PicturesOf(), colors);
        // Gives the third slide a transition besides the second's, so there are two sounds to
        // write in one export.
        Do([] { App().GetCurrentProject()->GetPage(3)->SetTransition(SlideEntry::kDefaultTransition); });
        // A folder must exist before it can be watched, and the watch must be in place before the
        // export begins.
        fs::create_directories(platform::TemporaryItemsFolder());
        const MadeSoundFiles made(platform::TemporaryItemsFolder());
        Do([&] { EXPECT_EQ(ExportProjectMovie(tFilePath(Home() / "Show.mov")), kNoError); });
        EXPECT_EQ(AlertText(), "");
        EXPECT_GT(VolumeBetween(Home() / "Show.mov", 1.6, 3.4), -50);
        // With the second transition the timeline is 1.5, 2, 1.5, 2 and 1.5 seconds, which puts
        // that transition between 5.0 and 7.0.
        EXPECT_GT(VolumeBetween(Home() / "Show.mov", 5.1, 6.9), -50);
        // Both sounds going through one file name would give 1 here, even if the movie sounded
        // right.
        EXPECT_EQ(made.Names().size(), 2u);
    });
}

TEST_F(ExportingMovies, ATemporaryExportLivesAsLongAsItsRequest) {
    Run([&] {
        DrawTwoMarks();
        fs::path written;
        {
            // Type 0 leaves the choice to the export, which settles on a movie, as GetExportType
            // tells afterwards.
            TempExport request("Sun", 0);
            request.Export();
            ASSERT_EQ(request.GetFiles().size(), 1u);
            written = request.GetFiles().front().file;
            EXPECT_EQ(request.GetExportType(), "QTXF"_cc);
            EXPECT_EQ(written.filename(), "Sun.mov");
            EXPECT_NEAR(DurationOf(written), 5.0, 0.05);
        }
        // Once the request is gone, its file and the folder made for it must be gone too. The path
        // was copied out above so that it can still be checked.
        EXPECT_FALSE(fs::exists(written));
        EXPECT_FALSE(fs::exists(written.parent_path()));

        // Naming a type is refused, even "QTXF", which the request without a type reported as its
        // own. After a refusal there are no files to ask for, and GetFiles throws.
        for (const FourCC type : {"QTXF"_cc, "TIFF"_cc}) {
            TempExport refused("Sun", type);
            refused.Export();
            EXPECT_EQ(refused.GetStatus(), TempExport::kCannotExportThat);
            EXPECT_THROW(refused.GetFiles(), TempExportError);
        }
    });
}

TEST_F(ExportingMovies, ADestinationChangedByAnotherProgramIsNoticed) {
    Run([&] {
        const tFilePath missing(Home() / "missing.mov"), present(Home() / "present.mov");
        WriteFile(present.native(), "old");
        // A file that doesn't exist can be remembered too, and its appearing later counts as a
        // change.
        RememberExportTarget(missing);
        EXPECT_FALSE(ExportTargetChanged(missing));
        EXPECT_FALSE(ExportTargetChanged(present)) << "not the one remembered";
        WriteFile(missing.native(), "new");
        EXPECT_TRUE(ExportTargetChanged(missing));

        RememberExportTarget(present);
        EXPECT_FALSE(ExportTargetChanged(present));
        // Only the date changes, and backwards, while the contents stay the same. A check for a
        // newer date or another size would miss it.
        fs::last_write_time(present.native(), fs::last_write_time(present.native()) - 1h);
        EXPECT_TRUE(ExportTargetChanged(present));
    });
}

}  // namespace
}  // namespace test
