#include <gtest/gtest.h>

#include <chrono>

#include <QLabel>

#include "platform/events/EventLoop.h"
#include "platform/events/Timer.h"
#include "platform/movies/MovieReader.h"
#include "platform/windows/Application.h"
#include "plugins/CRNOpenPanel/CRNMovieOpenPanel.h"
#include "plugins/CRNOpenPanel/CRNQTMoviePreview.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace {

using namespace std::chrono_literals;

// A movie chosen while the movie library is still being opened (the first movie of a run) does not hold up the
// panel: the file shows with what is known of it at once, and the movie takes its place when the library is ready.
TEST(OpenPanelMoviePreview, TheFirstMovieOfARunShowsWithoutWaitingForTheMovieLibrary) {
    platform::StartApplication();
    const test::TemporaryFolder home;
    const std::filesystem::path movie = home.Path() / "Kite.mov";
    ASSERT_EQ(test::RunProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-t", "1",
                                          "-c:v", "mjpeg", "-f", "mov", movie.string()})
                  .exitStatus,
              0);
    ASSERT_FALSE(platform::MovieReadingReady()) << "Nothing in this run has opened the library yet.";

    // Chosen as soon as the panel is made, before the library can be open.
    CRNMovieOpenPanel panel(nullptr);
    panel.select(movie);
    panel.show();
    if (!platform::MovieReadingReady()) {
        EXPECT_FALSE(panel.moviePreview());
        ASSERT_TRUE(panel.picturePreview());
        EXPECT_FALSE(panel.picturePreview()->pixmap().isNull()) << "The waiting movie shows no icon.";
        const auto* information = panel.findChild<CRNBrowserInfoView*>();
        ASSERT_TRUE(information);
        EXPECT_EQ(information->itemName().toStdString(), "Kite.mov");
        EXPECT_EQ(information->itemKind().toStdString(), "QuickTime Movie");
    }

    const auto until = platform::Now() + 20s;
    platform::WaitUntil([&] { return panel.moviePreview() || platform::Now() > until; });
    ASSERT_TRUE(panel.moviePreview()) << "The movie never takes the place of the waiting file.";
    EXPECT_FALSE(panel.picturePreview());
    EXPECT_EQ(panel.moviePreview()->information().itemDimensions().toStdString(), "64 x 48");
}

}  // namespace
