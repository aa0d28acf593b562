#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include "platform/events/EventLoop.h"
#include "platform/events/Timer.h"
#include "platform/movies/MovieFlattening.h"
#include "platform/movies/MovieReader.h"
#include "platform/windows/Application.h"
#include "plugins/CRNOpenPanel/CRNMovieOpenPanel.h"
#include "plugins/CRNOpenPanel/CRNQTMoviePreview.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace {

using namespace std::chrono_literals;

// A second of a test picture, as another program writes it.
bool MakeMovie(const std::filesystem::path& movie, const std::string& size) {
    return test::RunProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=10", "-t",
                                       "1", "-c:v", "mjpeg", "-f", "mov", movie.string()})
               .exitStatus == 0;
}

// A movie chosen while the movie library is still being opened (the first movie of a run) does not hold up the
// panel: the file shows with what is known of it at once, and the movie takes its place when the library is ready.
TEST(OpenPanelMoviePreview, TheFirstMovieOfARunShowsWithoutWaitingForTheMovieLibrary) {
    platform::StartApplication();
    const test::TemporaryFolder home;
    const std::filesystem::path movie = home.Path() / "Kite.mov";
    ASSERT_TRUE(MakeMovie(movie, "64x48"));
    auto stillOpening = std::make_unique<platform::MovieReadingHeldBack>();

    CRNMovieOpenPanel panel(nullptr);
    panel.select(movie);
    panel.show();
    // However long the library takes, the panel keeps drawing and shows the file meanwhile, even with the library
    // itself open by now.
    platform::Status error = platform::kNoError;
    ASSERT_TRUE(platform::OpenMovieFile(movie, error));
    const auto awhile = platform::Now() + 300ms;
    platform::WaitUntil([&] { return platform::Now() > awhile; });
    EXPECT_FALSE(panel.moviePreview());
    ASSERT_TRUE(panel.picturePreview());
    EXPECT_FALSE(panel.picturePreview()->pixmap().isNull()) << "The waiting movie shows no icon.";
    // The view has no meta-object of its own, so findChild would take any widget for it.
    const CRNBrowserInfoView* information = nullptr;
    for (const QWidget* child : panel.findChildren<QWidget*>())
        if (!information) information = dynamic_cast<const CRNBrowserInfoView*>(child);
    ASSERT_TRUE(information);
    EXPECT_EQ(information->itemName().toStdString(), "Kite.mov");
    EXPECT_EQ(information->itemKind().toStdString(), "QuickTime Movie");

    stillOpening.reset();
    const auto until = platform::Now() + 20s;
    platform::WaitUntil([&] { return panel.moviePreview() || platform::Now() > until; });
    ASSERT_TRUE(panel.moviePreview()) << "The movie never takes the place of the waiting file.";
    EXPECT_FALSE(panel.picturePreview());
    EXPECT_EQ(panel.moviePreview()->information().itemDimensions().toStdString(), "64 x 48");
}

// A child may close the panel and quit at once, while the movie library is still being opened on a thread of its
// own: the program then ends cleanly, the opening stopped before the objects that it uses go. This runs again in a
// process of its own, which ends after the test with the opening held up as by a disk that has not answered.
TEST(OpenPanelMoviePreview, QuittingWhileTheMovieLibraryIsBeingOpenedStopsTheOpeningFirst) {
    if (!test::InProcessOfItsOwn("OPEN_PANEL_TEST_QUITS")) return;
    // Made before the panel starts the opening, and so destroyed after the program's objects that the opening uses;
    // the opening is held until after the check.
    struct OverByThen {
        ~OverByThen() {
            if (platform::MovieLibraryOpeningHold().Ended()) return;
            std::fputs("The movie library is still being opened as the program's objects are destroyed.\n", stderr);
            std::_Exit(3);
        }
    };
    static const platform::WorkHold::Held held(platform::MovieLibraryOpeningHold());
    static const OverByThen check;
    platform::StartApplication();
    {
        CRNMovieOpenPanel panel(nullptr);
        panel.show();
        const auto until = platform::Now() + 20s;
        platform::WaitUntil([&] { return platform::MovieLibraryOpeningHold().Waiting() || platform::Now() > until; });
        ASSERT_TRUE(platform::MovieLibraryOpeningHold().Waiting());
    }
    EXPECT_FALSE(platform::MovieLibraryOpeningHold().Ended());
}

// The column scrolls as far as the last row of the information, however many lines a long name or date takes.
TEST(OpenPanelMoviePreview, EveryRowOfTheInformationCanBeScrolledTo) {
    platform::StartApplication();
    const test::TemporaryFolder home;
    const std::filesystem::path movie = home.Path() / "A sailing boat on a very windy day, with gulls.mov";
    ASSERT_TRUE(MakeMovie(movie, "320x240"));
    CRNMovieOpenPanel panel(nullptr);
    panel.select(movie);
    panel.show();
    const auto until = platform::Now() + 20s;
    platform::WaitUntil([&] { return panel.moviePreview() || platform::Now() > until; });
    ASSERT_TRUE(panel.moviePreview());
    // The column view's own scroller of its preview.
    const QAbstractScrollArea* column = nullptr;
    for (const QWidget* up = panel.moviePreview(); up && !column; up = up->parentWidget())
        column = qobject_cast<const QAbstractScrollArea*>(up);
    ASSERT_TRUE(column);
    // The columns slide to show the new one.
    platform::WaitUntil([&] { return column->isVisible() || platform::Now() > until; });
    QApplication::sendPostedEvents();
    ASSERT_TRUE(column->isVisible());
    const CRNBrowserInfoView& information = panel.moviePreview()->information();
    EXPECT_GE(information.height(), information.minSizeNeeded().height());
    const int lastRow = information.mapTo(column->viewport(), QPoint(0, information.minSizeNeeded().height())).y() +
                        column->verticalScrollBar()->value();
    EXPECT_LE(lastRow, column->viewport()->height() + column->verticalScrollBar()->maximum())
        << "The last rows are cut off.";
}

// Every kind of movie that "Add a Movie…" takes plays in the preview, with its length and size: the movies that the
// program writes itself, for a player or as a QuickTime movie, and an MPEG-1 movie of another program's.
TEST(OpenPanelMoviePreview, MoviesOfEveryKindThatTheProgramReadsPlay) {
    platform::StartApplication();
    const test::TemporaryFolder home;
    const platform::MovieProcedures twoSeconds{
        .frameSize = {160, 120},
        .duration = 2 * platform::kMovieTimeScale,
        .renderFrame = [](platform::MovieTime, platform::PixelView) { return true; }};
    const struct {
        const char* name;
        std::optional<platform::MovieFileKind> written;
        const char* dimensions;
    } movies[] = {
        {"Clip.m4v", platform::MovieFileKind::PortablePlayer, "320 x 240"},
        {"Clip.mov", platform::MovieFileKind::QuickTime, "160 x 120"},
        {"Kite.mpg", std::nullopt, "160 x 120"},
    };
    for (const auto& movie : movies) {
        const std::filesystem::path file = home.Path() / movie.name;
        if (movie.written)
            ASSERT_EQ(platform::FlattenMovieFromProcedures(twoSeconds, file, {.kind = *movie.written}),
                      platform::kNoError);
        else
            ASSERT_EQ(test::RunProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25",
                                                  "-t", "2", "-c:v", "mpeg1video", file.string()})
                          .exitStatus,
                      0);
    }
    CRNMovieOpenPanel panel(nullptr);
    panel.show();
    for (const auto& movie : movies) {
        panel.select(home.Path() / movie.name);
        const auto until = platform::Now() + 20s;
        platform::WaitUntil([&] { return panel.moviePreview() || platform::Now() > until; });
        ASSERT_TRUE(panel.moviePreview()) << movie.name << " shows as a file, not as a movie.";
        EXPECT_FALSE(panel.picturePreview()) << movie.name;
        const CRNBrowserInfoView& information = panel.moviePreview()->information();
        EXPECT_EQ(information.itemName().toStdString(), movie.name);
        EXPECT_EQ(information.itemDuration().toStdString(), "00'02") << movie.name;
        EXPECT_EQ(information.itemDimensions().toStdString(), movie.dimensions) << movie.name;
    }
}

}  // namespace
