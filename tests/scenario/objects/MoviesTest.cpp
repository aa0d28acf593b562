/*
 * Follows movies through the program: added from the menu, played, stepped, cut and pasted, saved
 * and reopened, exported, printed, and shown as slides. MakeMovie has ffmpeg write a movie that is
 * red for one second and blue for the next, so a pixel read by MovieMiddle or ExportedPixel tells
 * which part of the movie is showing. A second Run opens what the first one saved. Exports are
 * judged from outside with ffprobe, ffmpeg and pdfinfo, after the Run that wrote them. Other tests
 * make the import fail by damaged files, a failing disk or a cancel, and check that the page, the
 * slide or the temporary folder was not harmed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/dialogs/ExportFormats.h"
#include "Tintora/document/dialogs/FilePreviews.h"
#include "Tintora/document/objects/RMovie.h"
#include "Tintora/document/objects/RMoviePageObject.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/movies/ExportMovies.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/slideshow/RSlideShowModule.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/files/WriteFault.h"
#include "platform/graphics/PictureCodecs.h"
#include "platform/graphics/PrintSession.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/scenario/picker/PickerSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"
#include "tests/support/Sounds.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace Tintora;

// Red for its first second and blue for its second, with a tone all through; made by another program.
std::filesystem::path MakeMovie(const std::filesystem::path& folder, const std::string& name,
                                const std::vector<std::string>& codecs) {
    std::filesystem::create_directories(folder);
    // Three generated inputs: two pictures of a second each, joined by the filter into [v], and
    // the tone as input 2. The -y lets a file of the same name be written over instead of asking.
    std::vector<std::string> arguments = {"-y",
                                          "-loglevel",
                                          "error",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "color=red:s=160x120:d=1:r=25",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "color=blue:s=160x120:d=1:r=25",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "sine=f=440:d=2",
                                          "-filter_complex",
                                          "[0:v][1:v]concat=n=2:v=1:a=0[v]",
                                          "-map",
                                          "[v]",
                                          "-map",
                                          "2:a",
                                          "-pix_fmt",
                                          "yuv420p"};
    // ffmpeg applies options to the output named after them, so the codecs go in before the path,
    // which must be last.
    arguments.insert(arguments.end(), codecs.begin(), codecs.end());
    arguments.push_back((folder / name).string());
    const ProgramResult made = RunProgram("ffmpeg", arguments);
    // An EXPECT, because a function that returns a value cannot use ASSERT. A failed run is
    // reported here, and the path is returned all the same.
    EXPECT_EQ(made.exitStatus, 0) << made.errors;
    return folder / name;
}

// Asked of the page anew at each call, as adding, undoing and cutting change the list. The last
// one lies in front.
std::vector<RPageObject*> Movies() {
    return Page().GetData().GetExistingObjects(kMovieObject);
}

// Of the front movie.
Pixel MovieMiddle() {
    // Needs at least one movie on the page, since back() of an empty list is undefined; callers
    // check the count or have just added one.
    const Rect rect = Movies().back()->GetRect();
    return PixelAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

bool IsRed(Pixel p) {
    // Bounds instead of exact values, because the codecs lose a little: a red of 230 and a blue of
    // 20 still counts. Green is not looked at.
    return RedOf(p) > 200 && BlueOf(p) < 60;
}

bool IsBlue(Pixel p) {
    return BlueOf(p) > 200 && RedOf(p) < 60;
}

TEST_F(Scenario, AMovieOfEachListedKindIsAddedPlaysAndComesBackWithThePage) {
    const std::filesystem::path folder = Home() / "Movies";
    // The endings and codecs differ, while the pictures are the same, so the checks below hold for
    // whichever movie is in front.
    const std::vector<std::filesystem::path> made = {
        MakeMovie(folder, "film.mov", {"-c:v", "libx264", "-c:a", "aac"}),
        MakeMovie(folder, "film.mpg", {"-c:v", "mpeg1video", "-c:a", "mp2"}),
        MakeMovie(folder, "film.mp4", {"-c:v", "mpeg4", "-c:a", "aac"}),
    };
    Run([&] {
        for (const std::filesystem::path& file : made) {
            Menu("Add a Movie…");
            ChooseFile(file.string());
            EXPECT_EQ(AlertText(), "") << file;
        }
        ASSERT_EQ(Movies().size(), 3U);
        // Removes film.mp4, the last of the three, and leaves film.mov at index 0 with film.mpg in
        // front.
        Click("Undo");
        ASSERT_EQ(Movies().size(), 2U) << "the last movie added goes with undo";
        // The MPEG movie is in front now, and plays from here on.
        EXPECT_EQ(Movies().at(0)->GetRect().GetSize(), (Size{160, 120}));
        EXPECT_TRUE(IsRed(MovieMiddle()));

        Click("Play");
        // The state is read from the movie at index 0 and the colours below from the front one, so
        // Play has to start both.
        EXPECT_TRUE(Movies().at(0)->IsPlaying());
        // Blue comes after a second of playing. Red after that can only come from a new round, as
        // the movie has no red later on.
        WaitUntil([] { return IsBlue(MovieMiddle()); });
        WaitUntil([] { return IsRed(MovieMiddle()); });  // Round again.
        Click("Stop");
        EXPECT_FALSE(Movies().at(0)->IsPlaying());
        SaveAs("Films");
    });
    // Opens the saved page and expects the same count and size, with the movie back at its red
    // beginning.
    Run([&] {
        Menu("Films.crn");
        ASSERT_EQ(Movies().size(), 2U);
        EXPECT_EQ(Movies().at(0)->GetRect().GetSize(), (Size{160, 120}));
        EXPECT_TRUE(IsRed(MovieMiddle()));
        // Stepping goes round at either end.
        Do([] { Movies().back()->StepBack(); });
        Wait(100ms);
        EXPECT_TRUE(IsBlue(MovieMiddle()));
        Do([] { Movies().back()->StepForward(); });
        Wait(100ms);
        EXPECT_TRUE(IsRed(MovieMiddle()));

        Click("Play");
        // The loudest sample of the left channel: a silent movie would give 0.
        EXPECT_GT(Peak(Listen(20).left), 0.05F) << "the movie's tone, from the picture file";
        WaitUntil([] { return IsBlue(MovieMiddle()); });
        WaitUntil([] { return IsRed(MovieMiddle()); });
        // Asked again after blue and red have passed, since a movie might repeat its pictures and
        // not its tone.
        EXPECT_GT(Peak(Listen(20).left), 0.05F) << "round again, with its sound";
        Click("Stop");
        // This stretch may still hold the tone and is thrown away; the next one must be exactly
        // silent.
        Listen(20);  // What the speaker holds already.
        EXPECT_EQ(Peak(Listen(2).left), 0);
    });
}

// Widths that end inside a block of the scaler's vector code, and the sizes they have on the page: a wide one is kept
// no wider than the canvas, and shown at least as tall as a child can take hold of.
TEST_F(Scenario, AMovieOfAnyWidthShowsEveryColumnOnThePageAndGoesWithIt) {
    // Each pair is the movie's own size and the size expected on the page. Narrowed to 556, the
    // heights of 20 and 13 would become about 15 and 10, so both are shown 34 high. The first fits
    // and stays as it is.
    const std::pair<Size, Size> kSizes[] = {{{198, 98}, {198, 98}}, {{720, 20}, {556, 34}}, {{721, 13}, {556, 34}}};
    std::vector<std::filesystem::path> movies;
    // Goes over the first halves of the pairs, so movies[i] and kSizes[i] belong together below.
    for (const Size size : kSizes | std::views::keys) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height) + ".mov";
        movies.push_back(Home() / "Movies" / name);
        std::filesystem::create_directories(movies.back().parent_path());
        ASSERT_EQ(RunProgram("ffmpeg",
                             {"-loglevel", "error", "-f", "lavfi", "-i",
                              "color=red:r=25:d=1:s=" + std::to_string(size.width) + "x" + std::to_string(size.height),
                              "-c:v", "mpeg4", movies.back().string()})
                      .exitStatus,
                  0);
    }
    Run([&] {
        for (std::size_t i = 0; i < movies.size(); ++i) {
            Menu("Add a Movie…");
            ChooseFile(movies[i].string());
            ASSERT_EQ(AlertText(), "") << movies[i];
            const Rect rect = Movies().back()->GetRect();
            EXPECT_EQ(rect.GetSize(), kSizes[i].second) << movies[i];
            // Taken from the rectangle on the page and not from the movie's own height, so the row
            // lies inside even the movies that are shown taller.
            const int y = rect.top + rect.Height() / 4;
            // The right edge itself is outside, so a width of 198 has its columns 190 to 197
            // looked at. A scaler that leaves out the end of a row would leave these without red.
            for (int x = rect.right - 8; x < rect.right; ++x)
                EXPECT_TRUE(IsRed(PixelAt({x, y}))) << movies[i] << " in column " << x - rect.left;
        }
        // Leaving the page releases its movies.
        Click("Show");
        Answer("Don't Save");
        EXPECT_TRUE(App().GetCurrentModuleAs<RPicker>());
    });
}

// Sizes and kinds that no movie of the other tests has, through the steps a child takes with a movie.
TEST_F(Scenario, MoviesOfOddSizesAndKindsPlayMoveAndComeBackWithThePage) {
    const std::filesystem::path folder = Home() / "Movies";
    std::filesystem::create_directories(folder);
    // One pixel, a strip, two large ones, an MPEG stream with sound, and one without a sound
    // track. Nothing here depends on colours, so a test pattern does.
    const std::vector<std::pair<std::string, std::vector<std::string>>> kMovies = {
        {"dot.mov", {"-f", "lavfi", "-i", "testsrc=s=1x1:d=1:r=25", "-c:v", "mpeg4"}},
        {"thin.mov", {"-f", "lavfi", "-i", "testsrc=s=721x13:d=1:r=25", "-c:v", "mpeg4"}},
        {"wide.mp4",
         {"-f", "lavfi", "-i", "testsrc=s=1920x1080:d=1:r=25", "-f", "lavfi", "-i", "sine=d=1", "-c:v", "libx264",
          "-pix_fmt", "yuv420p", "-c:a", "aac"}},
        {"huge.mov",
         {"-f", "lavfi", "-i", "testsrc=s=3840x2160:d=0.4:r=25", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
          "yuv420p"}},
        {"old.mpg",
         {"-f", "lavfi", "-i", "testsrc=s=320x240:d=1:r=25", "-f", "lavfi", "-i", "sine=d=1", "-c:v", "mpeg1video",
          "-c:a", "mp2", "-f", "mpeg"}},
        {"quiet.mov",
         {"-f", "lavfi", "-i", "testsrc=s=202x98:d=1:r=25", "-an", "-c:v", "libx264", "-pix_fmt", "yuv420p"}},
    };
    for (const auto& [name, arguments] : kMovies) {
        std::vector<std::string> all = {"-y", "-loglevel", "error"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        all.push_back((folder / name).string());
        ASSERT_EQ(RunProgram("ffmpeg", all).exitStatus, 0) << name;
    }
    // Runs one step on all movies within a single Do. The list is fetched inside, so it is never
    // one from before an Undo or a reopened page.
    const auto eachMovie = [](const std::function<void(RPageObject&)>& step) {
        Do([&] {
            for (RPageObject* movie : Movies()) step(*movie);
        });
    };
    Run([&] {
        for (const auto& [name, arguments] : kMovies) {
            Menu("Add a Movie…");
            ChooseFile((folder / name).string());
            ASSERT_EQ(AlertText(), "") << name;
        }
        ASSERT_EQ(Movies().size(), kMovies.size());
        // All of them play at the same time before any is stepped, so the movies have to share the
        // player.
        eachMovie([](RPageObject& movie) { movie.StartPlaying(); });
        Wait(300ms);
        eachMovie([](RPageObject& movie) {
            // Stepping comes while the movie still plays, and rewinding after it has stopped: the
            // orders that a child's clicks can bring about.
            movie.StepForward();
            movie.StepBack();
            movie.StopPlaying();
            movie.Rewind();
            // Moved, then made larger, then as small as a frame lets it be.
            const Rect rect = movie.GetRect();
            // The three rectangles all start from the one read before, so the moves do not add up.
            // A movie of 160 by 120 would go to 193 by 141 and end as 34 by 34 at its old corner.
            movie.SetRect(rect.Offset({9, 7}));
            movie.SetRect(Rect::At(rect.TopLeft(), {rect.Width() + 33, rect.Height() + 21}));
            movie.SetRect(Rect::At(rect.TopLeft(), {34, 34}));
        });
        Wait(100ms);
        // The last movie added goes, and comes back with the next press.
        Click("Undo");
        // The count goes down by one and, at the second press, back up, so the pages saved below
        // have all the movies.
        EXPECT_EQ(Movies().size(), kMovies.size() - 1);
        Click("Undo");
        EXPECT_EQ(Movies().size(), kMovies.size());
        SaveAs("Odd");
        // Another child paints, and the first comes back.
        Menu("Switch Painter…");
        // Twenty backspaces empty the field first, or the new name would be added to the one that
        // stands there.
        Type(std::string(20, '\b') + "Tom");
        Click("OK");
        // The other child starts without these movies, and after the switch back a new page must
        // be without them too.
        EXPECT_TRUE(Movies().empty());
        Menu("Switch Painter…");
        Click("Users.1");
        Click("OK");
        Click("New");
        EXPECT_TRUE(Movies().empty());
    });
    Run([&] {
        Menu("Odd.crn");
        // The movies were moved and shrunk before saving; all of them must come back and be able
        // to play.
        ASSERT_EQ(Movies().size(), kMovies.size());
        eachMovie([](RPageObject& movie) { movie.StartPlaying(); });
        Wait(300ms);
        // Stopped before the export starts, so that it does not run beside playing movies.
        eachMovie([](RPageObject& movie) { movie.StopPlaying(); });
        Do([&] { EXPECT_EQ(ExportPageMovie(Page(), tFilePath(Home() / "Odd.mov")), kNoError); });
        EXPECT_EQ(AlertText(), "");
        // Every kind of the export dialog: a kind that cannot carry a movie over says so once.
        for (int format = 1; format <= 8; ++format) {
            Menu("Export…");
            ASSERT_NE(platform::FileDialog::Front(), nullptr) << AlertText();
            // The format is chosen in the open dialog, which has to be there already; the line
            // before ends the step if an alert came instead.
            Do([format] { platform::FileDialog::Front()->Operate(kExportFormatItem, format); });
            ChooseFile(Home() / ("Odd " + std::to_string(format)));
            // One alert may be answered. If a second stands after it, the next line finds its
            // words and fails.
            if (!AlertText().empty()) Answer("OK");
            EXPECT_EQ(AlertText(), "") << format;
        }
        // Stands in for the print dialog, which would otherwise wait for someone: the pages go
        // into a PDF and the answer is yes.
        platform::PrintSession::SetDialogAnswer([&](platform::PrintSession& session) {
            session.SendToPdfFile(Home() / "Odd.pdf");
            return true;
        });
        Menu("Print…");
        EXPECT_EQ(AlertText(), "");
        // Taken back at once, so that no later printing uses this answer, which refers to things
        // of this test.
        platform::PrintSession::SetDialogAnswer({});
        Menu("Make a Movie Project…");
        ChooseFile((Home() / "Odd project").string());
        EXPECT_EQ(AlertText(), "");
        Click("Show");
        EXPECT_TRUE(App().GetCurrentModuleAs<RPicker>());
    });
    // Looked at after the Run has ended. A file that exists but has no picture track fails, as
    // ffprobe then names no video stream.
    for (const std::filesystem::path& file : {Home() / "Odd.mov", Home() / "Odd project" / "Media" / "Odd project.dv"})
        EXPECT_THAT(RunProgram("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type", file.string()}).output,
                    testing::HasSubstr("codec_type=video"))
            << file;
    // pdfinfo prints this word for a document that it can read, so the check is that the PDF opens
    // and not how it looks.
    EXPECT_THAT(RunProgram("pdfinfo", {(Home() / "Odd.pdf").string()}).output, testing::HasSubstr("Pages:"));
}

TEST_F(Scenario, TheDialogPreviewsAMoviesFirstPictureWhereItWouldLie) {
    const std::filesystem::path movie = MakeMovie(Home() / "Movies", "Kite.mov", {"-c:v", "libx264", "-c:a", "aac"});
    // It has a movie's name and none of its structure, so the preview has to notice that from the
    // contents.
    WriteFile(Home() / "Movies" / "Broken.mov", std::string(500, 'x'));
    Run([&] {
        const Size size = platform::FileDialog::kPictureSize;
        // In the middle, a small movie leaves the corners of the preview free; stretched, it
        // reaches them. The middle is red either way, so the corner is what tells the layouts
        // apart.
        for (const auto& [layout, cornerIsRed] :
             {std::pair(PictureLayout::kCenter, false), {PictureLayout::kStretch, true}}) {
            const platform::Image preview = BuildFilePreview(tFilePath(movie), size, layout, {});
            ASSERT_EQ(preview.GetSize().width, size.width);
            const Point middle = preview.Bounds().Center();
            EXPECT_TRUE(IsRed(preview.View().At(middle.x, middle.y)));
            // Two pixels in from the edge, so that a blended outermost row does not decide the
            // answer.
            EXPECT_EQ(IsRed(preview.View().At(2, 2)), cornerIsRed);
        }
        // A movie that cannot be read gives an empty picture, which the caller can tell from a
        // real one.
        EXPECT_TRUE(
            BuildFilePreview(tFilePath(Home() / "Movies" / "Broken.mov"), size, PictureLayout::kCenter, {}).IsEmpty());
    });
}

TEST_F(Scenario, ADamagedEmptyOrMisnamedMovieIsRefusedWithAnAlertAndThePageStaysAsItWas) {
    const std::filesystem::path folder = Home() / "Movies";
    std::filesystem::create_directories(folder);
    WriteFile(folder / "empty.mov", "");
    WriteFile(folder / "noise.mp4", std::string(5000, 'x'));
    // With faststart the index lies at the front, so a third of the file still has a whole index
    // that points at pictures no longer there.
    MakeMovie(folder, "cut.mov", {"-c:v", "libx264", "-c:a", "aac", "-movflags", "+faststart"});
    std::filesystem::resize_file(folder / "cut.mov", std::filesystem::file_size(folder / "cut.mov") / 3);
    MakeMovie(folder, "end.mp4", {"-c:v", "libx264", "-c:a", "aac"});
    MakeMovie(folder, "film.mov", {"-c:v", "libx264", "-c:a", "aac"});
    // Without faststart the index lies at the end, so the last 200 bytes are part of it while the
    // pictures before it are whole.
    std::filesystem::resize_file(folder / "end.mp4", std::filesystem::file_size(folder / "end.mp4") - 200);
    ASSERT_EQ(RunProgram("sox", {"-n", (folder / "tone.wav").string(), "synth", "1", "sine", "300"}).exitStatus, 0);
    // A sound under a movie's name, which only its contents give away.
    std::filesystem::copy_file(folder / "tone.wav", folder / "tone.mov");
    // A real file of the right kind that holds sound and no pictures.
    ASSERT_EQ(RunProgram("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i", "sine=d=1", "-c:a", "aac",
                                    (folder / "song.mov").string()})
                  .exitStatus,
              0);
    // Starts from a good movie, so that the size is what stands against it.
    std::filesystem::copy_file(folder / "film.mov", folder / "huge.mp4");
    // 0x9000001 is one byte more than 144 MiB.
    std::filesystem::resize_file(folder / "huge.mp4", 0x9000001);  // Sparse, so it takes no room.
    // One picture a second for 601 seconds: few bytes, but a second more than ten minutes, so here
    // the length is refused and not the size of the file.
    ASSERT_EQ(RunProgram("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i", "color=red:s=32x32:r=1:d=601", "-c:v",
                                    "libx264", (folder / "long.mov").string()})
                  .exitStatus,
              0);

    Run([&] {
        // The word beside each name must be in the alert, so a movie that is whole but too long or
        // too large must not be called damaged.
        const std::pair<const char*, const char*> kRows[] = {
            {"empty.mov", "damaged"}, {"noise.mp4", "damaged"}, {"cut.mov", "damaged"},  {"end.mp4", "damaged"},
            {"tone.mov", "damaged"},  {"song.mov", "damaged"},  {"huge.mp4", "too big"}, {"long.mov", "too big"}};
        for (const auto& [name, why] : kRows) {
            Menu("Add a Movie…");
            ChooseFile((folder / name).string());
            EXPECT_THAT(AlertText(), testing::HasSubstr(why)) << name;
            Answer("OK");
            EXPECT_EQ(Movies().size(), 0U) << name;
        }
        // After eight refusals in a row the page must still count as unchanged.
        EXPECT_FALSE(Page().GetData().IsModified());
    });
}

// Puts a movie in the middle of the page and copies it with the scissors.
void CopyANewMovie(const std::filesystem::path& movie) {
    Menu("Add a Movie…");
    ChooseFile(movie.string());
    Click("Cut");
    // The middle of the canvas, where a new movie is put, so the click takes hold of it. It stays
    // selected afterwards, which the callers rely on.
    Click(OnCanvas(300, 226));
    Click("CopyPiece");
}

TEST_F(Scenario, AMovieIsCopiedPastedAndMovedWithTheScissorsAndUndone) {
    const std::filesystem::path movie = MakeMovie(Home() / "Movies", "Kite.mov", {"-c:v", "libx264", "-c:a", "aac"});
    Run([&] {
        CopyANewMovie(movie);
        Click("PastePiece");
        // A click away from the pasted piece puts it down; after that it counts as an object of
        // the page.
        Click(OnCanvas(20, 20));
        ASSERT_EQ(Movies().size(), 2U);
        // A pasted copy has to bring its movie along: one that merely shows a picture would pass
        // the colour check and fail this one.
        EXPECT_TRUE(Movies().back()->IsPlayable());
        EXPECT_TRUE(IsRed(MovieMiddle()));
        Click("Undo");
        EXPECT_EQ(Movies().size(), 1U);

        Click("CutPiece");
        EXPECT_EQ(Movies().size(), 0U);
        // The place where the movie was shows the page again, so cutting removed its picture and
        // not just the object.
        EXPECT_FALSE(IsRed(PixelAt(OnCanvas(300, 226))));
        Click("Undo");
        ASSERT_EQ(Movies().size(), 1U);
        EXPECT_TRUE(IsRed(MovieMiddle()));

        const Rect before = Movies().front()->GetRect();
        // From (300, 226) to (200, 150) is 100 to the left and 76 up, the offset expected below.
        // The Undo before has put the movie back at the middle.
        Drag(OnCanvas(300, 226), OnCanvas(200, 150));
        EXPECT_EQ(Movies().front()->GetRect(), before.Offset({-100, -76}));
        SaveAs("Moved");
    });
    Run([&] {
        Menu("Moved.crn");
        ASSERT_EQ(Movies().size(), 1U);
        EXPECT_TRUE(IsRed(MovieMiddle()));
        // The saved place is proved by the pixel at the drag's end, which must be the movie's
        // middle after reopening.
        EXPECT_EQ(MovieMiddle(), PixelAt(OnCanvas(200, 150)));

        // Stuck down, its present picture becomes part of the painting.
        Do([] { ASSERT_EQ(Page().GetData().FlattenObject(*Movies().back()), kNoError); });
        EXPECT_EQ(Movies().size(), 0U);
        EXPECT_TRUE(IsRed(PixelAt(OnCanvas(200, 150))));
        // The painting and the object were changed in one step, so one press brings the movie
        // back.
        Click("Undo");
        EXPECT_EQ(Movies().size(), 1U);
    });
}

TEST_F(Scenario, ACopiedMovieIsNotPastedBlankAfterThePictureIsSavedUnderANewName) {
    const std::filesystem::path movie = MakeMovie(Home() / "Movies", "Kite.mov", {"-c:v", "libx264", "-c:a", "aac"});
    Run([&] {
        // The movie is on the clipboard before the picture gets its new name; the other way round,
        // the test would show nothing.
        CopyANewMovie(movie);
        SaveAs("Kite two");
        Click("PastePiece");
        // A movie plays from the file it was copied from, which the picture no longer has: what is dragged off the
        // original is not a blank copy.
        Drag(OnCanvas(300, 226), OnCanvas(450, 330));
        EXPECT_TRUE(IsRed(PixelAt(OnCanvas(450, 330))));
        // Puts down whatever the drag holds, so that the count takes it in.
        Click(OnCanvas(20, 20));
        EXPECT_EQ(Movies().size(), 1U);
        for (const auto* each : Movies()) EXPECT_TRUE(each->IsPlayable());
    });
}

// A picture of an exported movie, as another program decodes it.
Pixel ExportedPixel(const std::filesystem::path& movie, double seconds, Point where) {
    const TemporaryFolder folder;
    // The -ss stands before the input, so ffmpeg goes to that time first and then writes a single
    // picture.
    RunProgram("ffmpeg", {"-v", "error", "-ss", std::to_string(seconds), "-i", movie.string(), "-frames:v", "1",
                          (folder / "frame.png").string()});
    platform::DecodedPicture picture;
    EXPECT_EQ(platform::DecodePicture(ReadFile(folder / "frame.png"), picture), 0) << seconds;
    // With no picture the answer is 0, which is neither red nor blue, so a check for a colour
    // fails instead of reading outside an empty image.
    return picture.image.IsEmpty() ? 0 : picture.image.View().At(where.x, where.y);
}

// A page keeps its movie as this program writes it, so a movie whose atoms no longer read is damage.
TEST_F(Scenario, APictureWhoseMovieDoesNotReadIsCalledDamagedAndStaysAsItWas) {
    const std::filesystem::path movie = MakeMovie(Home() / "Movies", "Kite.mov", {"-c:v", "libx264", "-c:a", "aac"});
    Run([&] {
        Menu("Add a Movie…");
        ChooseFile(movie.string());
        SaveAs("Kite");
        Bytes damaged = ReadFile(PicturesOf() / "Kite.crn");
        // Finds the first moov, the atom that holds the movie's index, inside the saved picture
        // file.
        const std::size_t atom = AsText(damaged).find("moov");
        ASSERT_NE(atom, std::string_view::npos);
        // Flips one bit, which turns the m into a capital M. The length of the file and of the
        // atom stays right, so nothing but the unknown name makes the movie unreadable.
        damaged[atom] ^= 0x20;
        WriteFile(PicturesOf() / "Torn.crn", damaged);
        Menu("Open…");
        ChooseFile("Torn.crn");
        EXPECT_THAT(AlertText(), testing::HasSubstr("“Torn.crn” can't be opened"));
        Answer("OK");
        // The page that was open before must still be there after the failed opening.
        EXPECT_EQ(Page().GetPath().getFileName(), "Kite.crn");
        // The damaged file must not be repaired, cut or written anew by the attempt to open it.
        EXPECT_EQ(ReadFile(PicturesOf() / "Torn.crn"), damaged);
    });
}

TEST_F(Scenario, AnExportedPageMoviePlaysThePagesMovieWithItsSoundForAsLongAsTheMovie) {
    const std::filesystem::path movie = MakeMovie(Home() / "Movies", "Kite.mov", {"-c:v", "libx264", "-c:a", "aac"});
    Run([&] {
        Menu("Add a Movie…");
        ChooseFile(movie.string());
        Menu("Export…");
        // Chooses the format before the file is named; the export then ends in .mov, as the path
        // below shows.
        Do([] { platform::FileDialog::Front()->Operate(kExportFormatItem, 8); });
        ChooseFile(Home() / "Kite export");
        EXPECT_EQ(AlertText(), "");
    });
    const std::filesystem::path exported = Home() / "Kite export.mov";
    // With -count_frames the pictures are decoded and counted, not taken from what the file
    // claims. The output has one key=value on each line.
    const std::string frames =
        RunProgram("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                               "stream=nb_read_frames:format=duration", "-of", "default=nw=1", exported.string()})
            .output;
    // Reads the number after key=, and stod stops at the line's end: nb_read_frames=60 gives 60. A
    // key that is not there gives 0, which fails the comparisons.
    const auto number = [&](const std::string& key) {
        const std::size_t at = frames.find(key + "=");
        return at == std::string::npos ? 0.0 : std::stod(frames.substr(at + key.size() + 1));
    };
    // The movie itself has 25 pictures a second and the export 30, so 2 seconds make 60 and not
    // 50.
    EXPECT_NEAR(number("nb_read_frames"), 60, 2) << "two seconds at 30 pictures a second";
    EXPECT_NEAR(number("duration"), 2.0, 0.05);
    // The movie lies in the middle of the canvas.
    EXPECT_TRUE(IsRed(ExportedPixel(exported, 0.5, {300, 226})));
    EXPECT_TRUE(IsBlue(ExportedPixel(exported, 1.5, {300, 226})));
    // The movie covers 160 by 120 around (300, 226), so it starts at column 220 and row 166, and
    // (100, 100) must show the page.
    EXPECT_FALSE(IsRed(ExportedPixel(exported, 0.5, {100, 100})));
    const std::string loudness =
        RunProgram("ffmpeg", {"-v", "info", "-i", exported.string(), "-af", "volumedetect", "-f", "null", "-"}).errors;
    EXPECT_THAT(loudness, testing::HasSubstr("mean_volume: -")) << "the movie's tone";
    // -91 dB is what volumedetect gives for a silent track of 16 bits, so a sound track that is
    // there but empty fails here.
    EXPECT_THAT(loudness, testing::Not(testing::HasSubstr("mean_volume: -91")));
}

TEST_F(Scenario, AMovieBecomesASlideOfItsOwnThatPlaysInTheShow) {
    const std::filesystem::path movie = MakeMovie(Home() / "Movies", "Kite.mov", {"-c:v", "libx264", "-c:a", "aac"});
    WriteFile(Home() / "Movies" / "Broken.mov", "not a movie");
    Run([&] {
        Click("Show");
        // The second slot is chosen while the first is empty, so the slide has to go where the
        // child pointed and not to the first free place.
        Click("Slot.2");
        Menu("Add a Movie…");
        Do([] {
            // A slide's movie fills the slide: its dialog has no placement to choose.
            for (const int item : {5, 6, 7, 8}) EXPECT_FALSE(platform::FileDialog::Front()->IsEnabled(item)) << item;
        });
        ChooseFile(movie.string());
        EXPECT_EQ(AlertText(), "");
        ASSERT_EQ(Slots(), ".K");
        // Kept for the comparison after the broken movie, since a slide replaced by another would
        // leave the slots looking the same.
        const std::filesystem::path picture = Project().GetPage(2)->GetPath().native();
        EXPECT_EQ(picture.parent_path(), PicturesOf());

        // Aimed at the slot that is filled already, where a failed import could take away the
        // slide that was there.
        Menu("Add a Movie…");
        ChooseFile((Home() / "Movies" / "Broken.mov").string());
        EXPECT_THAT(AlertText(), testing::HasSubstr("Broken"));
        Answer("OK");
        EXPECT_EQ(Slots(), ".K") << "the slide in the slot stays";
        EXPECT_EQ(Project().GetPage(2)->GetPath().native(), picture);

        Click("Play");
        // The show needs a moment to bring up its first page. Without this wait, the colours could
        // be looked for before there is a slide.
        WaitUntil([] { return App().GetCurrentModuleAs<RSlideShowModule>()->GetShownPage() != nullptr; });
        WaitUntil([] { return IsRed(PixelAt(OnCanvas(300, 226))); });
        // Blue after red shows that the movie plays in the show and is not just its first picture.
        WaitUntil([] { return IsBlue(PixelAt(OnCanvas(300, 226))); });
    });
}

TEST_F(Scenario, AFullDiskAtAnyStepOfMakingAMovieSlideIsToldOrDoesNoHarm) {
    const std::filesystem::path movie = MakeMovie(Home() / "Movies", "Kite.mov", {"-c:v", "libx264", "-c:a", "aac"});
    Run([&] {
        Click("Show");
        Click("Slot.1");
        // Each slide that is made has a file of its own, so one made now is told from one made before.
        const auto slidePath = [] {
            // Gives an empty path when there is no first page or only a grey one. Page 1 is not
            // asked for unless the next number is above 1.
            const RPage* slide = Project().GetNextNumber() > 1 ? Project().GetPage(1) : nullptr;
            return slide && !slide->IsGreyPage() ? slide->GetPath().native() : std::filesystem::path();
        };
        // Makes the nth change of the disk fail, with nth going up by one each round, so the
        // failure moves through the import step by step.
        for (int nth = 1; nth <= 100; ++nth) {
            SCOPED_TRACE(nth);
            const std::filesystem::path before = slidePath();
            Menu("Add a Movie…");
            bool struck = false;
            {
                // The fault lasts for the import alone. It ends before the alert is answered and
                // the next round begins, so Struck is read while it is still there.
                const platform::WriteFault fault(nth);
                ChooseFile(movie.string());
                struck = fault.Struck();
            }
            const bool told = !AlertText().empty();
            if (told) Answer("OK");
            const bool made = slidePath() != before;
            // Exactly one of the two must be true: an alert beside a new slide fails, and so does
            // neither of them.
            EXPECT_NE(told, made) << "a movie slide is made, or the child is told why not";
            // A slide must not point at a file that was never finished or has been removed again,
            // whichever step failed.
            EXPECT_TRUE(slidePath().empty() || std::filesystem::is_regular_file(slidePath()));
            // An import that ended before the nth change met no fault, so all its steps have been
            // tried. This is the way the test succeeds, and it comes after the checks, so the
            // undisturbed import is judged too.
            if (!struck) return;
        }
        ADD_FAILURE() << "the import still met a fault after a hundred changes of the disk";
    });
}

TEST_F(Scenario, CancellingAMoviesImportLeavesNothingBehindAndThePageAsItWas) {
    const std::filesystem::path movie = MakeMovie(Home() / "Movies", "Kite.mov", {"-c:v", "libx264", "-c:a", "aac"});
    Run([&] {
        // Sorted, because the order in which a folder lists its items is not fixed and the two
        // lists are compared whole.
        const auto temporaryItems = [] {
            std::vector<std::filesystem::path> items;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(fileGetTempFolder().native()))
                items.push_back(entry.path());
            std::ranges::sort(items);
            return items;
        };
        // Taken before the import, so that items which were there already are not blamed on it.
        const std::vector<std::filesystem::path> before = temporaryItems();
        const Pixel middle = PixelAt(OnCanvas(300, 226));
        // Set up before the menu is used, as the progress window appears while ChooseFile is still
        // running. It is recognised by its title, in the words of the current language.
        const CancelInProgress cancel(GetLocalizedString("Localizable", "Importing a movie...").bytes(), 40);
        Menu("Add a Movie…");
        ChooseFile(movie.string());
        EXPECT_GE(cancel.PressedAt(), 40) << "pressed while the movie was being read";
        // The child asked for the cancel, so no alert should tell of it as a failure.
        EXPECT_EQ(AlertText(), "");
        EXPECT_TRUE(Movies().empty());
        EXPECT_FALSE(Page().IsModified());
        EXPECT_EQ(PixelAt(OnCanvas(300, 226)), middle);
        EXPECT_EQ(temporaryItems(), before);
    });
}

TEST_F(Scenario, AnExportedSlideLastsAsLongAsItsMovieAndAnUnreadableMovieIsLeftOutWithOneWarning) {
    const std::filesystem::path movie = MakeMovie(Home() / "Movies", "Kite.mov", {"-c:v", "libx264", "-c:a", "aac"});
    const std::filesystem::path show = Home() / "Show.mov", page = Home() / "Broken.mov";
    Run([&] {
        Menu("Add a Movie…");
        ChooseFile(movie.string());
        SaveAs("Kite");
        // A new page, so that the unreadable movies do not lie beside the good one.
        Click("New");
        Do([] {
            // Two movies of 64 equal bytes. With one alone, a warning for each movie could not be
            // told from a single warning for the show.
            for (int copy = 0; copy < 2; ++copy) FindEaselCanvas()->InsertObject(*Item(kMovieObject, Bytes(64, 0x5A)));
        });
        SaveAs("Broken");
        Do([&] {
            auto project = std::make_unique<RDocument>(tFilePath(Home() / "Show.cnp"), true);
            SlideEntry entry = SlideEntry::Defaults();
            // No transition, so that the slides do not add to or overlap each other's time and the
            // sum below is exact.
            entry.mTransition = SlideEntry::kNoTransition;
            entry.mTimingMode = SlideEntry::TimingMode::kAfterInterval;
            // Without an interval of its own the first slide lasts as long as its movie.
            entry.mInterval = 0;
            EXPECT_EQ(
                project->StorePageEntry(*project->CreatePage(tFilePath(PicturesOf() / "Kite.crn"), 1, entry, false)),
                0);
            // The second slide has no movie that can be read, so it is given a second of its own.
            entry.mInterval = 1;
            EXPECT_EQ(
                project->StorePageEntry(*project->CreatePage(tFilePath(PicturesOf() / "Broken.crn"), 2, entry, false)),
                0);
            // The program owns the project from here on, so the pointer here is empty and must not
            // be used again.
            App().SetCurrentProject(std::move(project));
            (void)ExportProjectMovie(tFilePath(show));
        });
        EXPECT_THAT(AlertText(), testing::HasSubstr("can't be exported"));
        Answer("OK");
        EXPECT_EQ(AlertText(), "") << "one warning for the whole show";

        // The same broken page, exported by itself this time; it must give one warning here as
        // well.
        Do([&] { (void)ExportPageMovie(*App().GetCurrentPage(), tFilePath(page)); });
        EXPECT_THAT(AlertText(), testing::HasSubstr("can't be exported"));
        Answer("OK");
        EXPECT_EQ(AlertText(), "");
    });
    // With csv=p=0 ffprobe prints the bare number. No output counts as 0 seconds, since stod would
    // throw on an empty text.
    const auto duration = [](const std::filesystem::path& file) {
        const std::string text =
            RunProgram("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file.string()})
                .output;
        return text.empty() ? 0.0 : std::stod(text);
    };
    EXPECT_NEAR(duration(show), 3.0, 0.05) << "the movie's two seconds, then one";
    // Still inside the first slide, so its movie plays on to its second half.
    EXPECT_TRUE(IsBlue(ExportedPixel(show, 1.5, {300, 226})));
    // With both movies left out nothing on the page sets a length, and the export lasts five
    // seconds.
    EXPECT_NEAR(duration(page), 5.0, 0.05) << "the painting alone";
}

}  // namespace
}  // namespace test
