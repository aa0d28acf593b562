#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <thread>

#include <QApplication>
#include <QColumnView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QModelIndex>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>

#include "Tintora/application/panels/zfxOpenPanel.h"
#include "Tintora/document/pages/PageScreen.h"
#include "frameworks/QNDUniPanel/UPAdapterConnection.h"
#include "frameworks/QNDUniPanel/UPLoader.h"
#include "platform/audio/Speaker.h"
#include "platform/events/TestDriver.h"
#include "platform/graphics/PictureCodecs.h"
#include "plugins/CRNOpenPanel/CRNQTMoviePreview.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/Programs.h"
#include "tests/support/XServer.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;

QDialog& Panel() {
    QDialog* panel = FrontOpenPanel();
    if (!panel) throw std::runtime_error("The open panel is not on the screen.");
    return *panel;
}

// The names that the panel lists in the folder.
std::vector<std::string> Listed(const std::filesystem::path& folder, int expected) {
    const OpenPanelColumns panel = OpenPanelColumnsOf(Panel());
    // The folder is read on a thread of the toolkit's, while the program's clock stands still.
    while (panel.filter->rowCount(panel.IndexOf(folder)) < expected) {
        if (panel.filter->canFetchMore(panel.IndexOf(folder))) panel.filter->fetchMore(panel.IndexOf(folder));
        platform::RunWhatIsDue();
        std::this_thread::yield();
    }
    std::vector<std::string> names;
    const QModelIndex parent = panel.IndexOf(folder);
    for (int row = 0; row < panel.filter->rowCount(parent); ++row)
        names.push_back(panel.filter->index(row, 0, parent).data().toString().toStdString());
    return names;
}

// Whether the item comes into sight, in the column of its folder. The columns slide there on the toolkit's own clock.
bool ShowsInItsColumn(const std::filesystem::path& item) {
    const OpenPanelColumns panel = OpenPanelColumnsOf(Panel());
    const auto inSight = [&] {
        for (const QAbstractItemView* column : panel.columns->findChildren<QAbstractItemView*>())
            if (column->isVisibleTo(panel.columns) && column->rootIndex() == panel.IndexOf(item.parent_path()))
                return column->geometry().intersects(panel.columns->viewport()->rect());
        return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!inSight() && std::chrono::steady_clock::now() < deadline) {
        QApplication::processEvents();
        std::this_thread::yield();
    }
    return inSight();
}

std::filesystem::path CurrentItem() {
    const OpenPanelColumns panel = OpenPanelColumnsOf(Panel());
    return panel.files->filePath(panel.filter->mapToSource(panel.columns->currentIndex())).toStdString();
}

void Select(const std::filesystem::path& item) {
    const OpenPanelColumns panel = OpenPanelColumnsOf(Panel());
    panel.columns->setCurrentIndex(panel.IndexOf(item));
    Wait();
}

std::string Information() {
    for (QWidget* widget : Panel().findChildren<QWidget*>())
        if (!widget->accessibleDescription().isEmpty()) return widget->accessibleDescription().toStdString();
    return {};
}

// A movie of two seconds whose picture changes all the time, with a tone all through when `withSound`.
std::filesystem::path MakeMovie(const std::filesystem::path& folder, const std::string& name, bool withSound = false) {
    const std::filesystem::path movie = folder / name;
    std::vector<std::string> arguments{"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10"};
    if (withSound) arguments.insert(arguments.end(), {"-f", "lavfi", "-i", "sine=f=440:d=2", "-c:a", "pcm_s16le"});
    arguments.insert(arguments.end(), {"-t", "2", "-c:v", "mjpeg", "-f", "mov", movie.string()});
    RunProgram("ffmpeg", arguments);
    return movie;
}

float Loudest(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The first movie of a run shows once the movie library is open.
QWidget& MovieView() {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    QWidget* view = nullptr;
    while (!(view = Panel().findChild<QWidget*>("CRNMovieView")) && std::chrono::steady_clock::now() < deadline)
        Wait(20ms);
    if (!view) throw std::runtime_error("No movie shows in the open panel.");
    return *view;
}

void ClickMovie() {
    QWidget& view = MovieView();
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(20, 20), view.mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &click);
}

TEST_F(Scenario, AddingAMovieChoosesItInTheOpenPanelWhereItPlaysWithItsSound) {
    Run([this] {
        const std::filesystem::path folder = Home() / "Movies";
        std::filesystem::create_directories(folder / "Trip");
        const std::filesystem::path kite = MakeMovie(folder, "Kite.mov", true);
        MakeMovie(folder, "Boat.MP4");
        MakeMovie(folder, "Locked.mov");
        ::chmod((folder / "Locked.mov").c_str(), 0);
        WriteFile(folder / "Sea.png",
                  platform::EncodePicture({platform::Image(platform::Size{30, 20}, 0xFF2060E0).View()},
                                          platform::PictureFormat::kPng));
        WriteFile(folder / "Notes.txt", "not a movie");
        Menu("Add a Movie…");
        EXPECT_EQ(Panel().windowTitle().toStdString(), "Crayonia: Add a Movie");
        EXPECT_EQ(Panel().findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->text().toStdString(), "Add");
        EXPECT_TRUE(ShowsInItsColumn(CurrentItem())) << "The panel does not show where it begins.";
        Select(folder);
        // An unreadable movie is left out, unless this process may read everything anyway.
        std::vector<std::string> expected{"Boat.MP4", "Kite.mov", "Trip"};
        if (::access((folder / "Locked.mov").c_str(), R_OK) == 0) expected.insert(expected.begin() + 2, "Locked.mov");
        EXPECT_EQ(Listed(folder, static_cast<int>(expected.size())), expected);

        Select(kite);
        EXPECT_TRUE(ShowsInItsColumn(kite)) << "The movie's column is out of sight.";
        platform::TakeHeardSound();
        ClickMovie();
        Wait(500ms);
        EXPECT_GT(Loudest(platform::TakeHeardSound().left), 0.05F) << "The movie's tone is not heard.";
        ClickMovie();
        Wait(100ms);
        platform::TakeHeardSound();
        Wait(300ms);
        EXPECT_LT(Loudest(platform::TakeHeardSound().left), 0.01F) << "The tone goes on after a pause.";
        // Scrolling stops it too.
        ClickMovie();
        Wait(300ms);
        ASSERT_GT(Loudest(platform::TakeHeardSound().left), 0.05F);
        for (QAbstractItemView* column : OpenPanelColumnsOf(Panel()).columns->findChildren<QAbstractItemView*>())
            if (column->rootIndex() == OpenPanelColumnsOf(Panel()).IndexOf(folder))
                column->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        Wait(100ms);
        platform::TakeHeardSound();
        Wait(300ms);
        EXPECT_LT(Loudest(platform::TakeHeardSound().left), 0.01F) << "The tone goes on while the columns scroll.";

        ChooseFile(kite.string());
        EXPECT_EQ(AlertText(), "");
        const std::vector<RPageObject*> movies = Page().GetData().GetExistingObjects(kMovieObject);
        ASSERT_EQ(movies.size(), 1U);
        // Placed at its own size in the middle of the page.
        const Rect canvas = PageScreen::CanvasRect();
        EXPECT_EQ(movies[0]->GetRect(), Rect::OfSize({64, 48}).MovedTo({(canvas.left + canvas.right - 64) / 2,
                                                                        (canvas.top + canvas.bottom - 48) / 2}));
        // The next time it opens where this movie was.
        Menu("Add a Movie…");
        EXPECT_EQ(CurrentItem(), folder);
        EXPECT_TRUE(ShowsInItsColumn(folder));
        CancelFileDialog();
        EXPECT_EQ(AlertText(), "");
        EXPECT_EQ(Page().GetData().GetExistingObjects(kMovieObject).size(), 1U);
    });
}

TEST_F(Scenario, TheOpenPanelPreviewsPicturesAndPlaysAMovieAndTellsAboutIt) {
    Run([this] {
        const platform::Image photo(platform::Size{300, 200}, 0xFF2060E0);
        WriteFile(Home() / "Sea.png", platform::EncodePicture({photo.View()}, platform::PictureFormat::kPng));
        // Changed at five past three in the morning: an hour of one digit.
        std::tm early{.tm_min = 5, .tm_hour = 3, .tm_mday = 4, .tm_mon = 4, .tm_year = 125, .tm_isdst = -1};
        const struct timeval times[2] = {{std::mktime(&early), 0}, {std::mktime(&early), 0}};
        ASSERT_EQ(::utimes((Home() / "Sea.png").c_str(), times), 0);
        const std::filesystem::path movie = MakeMovie(Home(), "Kite.MOV");
        std::optional<zfxOpenPanel::Answer> answer;
        Do([&] { answer = zfxOpenPanel().choose({.folder = Home()}); });
        Select(Home() / "Sea.png");
        const QLabel* picture = nullptr;
        for (const QLabel* label : Panel().findChildren<QLabel*>())
            if (!label->pixmap().isNull()) picture = label;
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixmap().toImage().pixel(104, 80) & 0xFFFFFF, 0x2060E0u);
        EXPECT_THAT(Information(), testing::HasSubstr("Name: Sea.png"));
        EXPECT_THAT(Information(), testing::HasSubstr("300 x 200"));
        EXPECT_THAT(Information(), testing::HasSubstr("Changed: May 4, 2025, 3:05 AM"));

        Select(movie);
        MovieView();
        const std::string information = Information();
        EXPECT_THAT(information, testing::HasSubstr("Length: 00'02"));
        EXPECT_THAT(information, testing::HasSubstr("Size on screen: 64 x 48"));
        EXPECT_THAT(information, testing::HasSubstr("Kind: QuickTime Movie"));
        const QImage first = MovieView().grab().toImage();
        EXPECT_NE(first.pixel(8, 8), first.pixel(first.width() - 8, 8)) << "No picture of the movie shows.";
        // A click on the picture plays it, even while the columns slide over to show it.
        ClickMovie();
        Wait(500ms);
        EXPECT_NE(MovieView().grab().toImage(), first) << "The movie does not play.";
        ChooseFile(movie.string());
        WaitUntil([&] { return answer.has_value(); });
        EXPECT_TRUE(answer->ran);
        EXPECT_EQ(answer->chosen, movie);
    });
}

// A movie of sound alone is its play bar, and is heard.
TEST_F(Scenario, AMovieWithoutPicturesPlaysItsSoundInTheOpenPanel) {
    Run([this] {
        const std::filesystem::path song = Home() / "Song.mov";
        RunProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=f=440:d=2", "-c:a", "pcm_s16le", "-f", "mov",
                              song.string()});
        std::optional<zfxOpenPanel::Answer> answer;
        Do([&] { answer = zfxOpenPanel().choose({.folder = Home()}); });
        Select(song);
        MovieView();
        EXPECT_THAT(Information(), testing::HasSubstr("Length: 00'02"));
        EXPECT_EQ(MovieView().height(), CRNMovieView::kControllerHeight);
        platform::TakeHeardSound();
        ClickMovie();
        Wait(500ms);
        EXPECT_GT(Loudest(platform::TakeHeardSound().left), 0.05F) << "The song is not heard.";
        CancelFileDialog();
        WaitUntil([&] { return answer.has_value(); });
    });
}

TEST_F(Scenario, TheOpenPanelRunsInTheAdapterAndItsDeathHarmsNothing) {
    Run([] {
        Drag(OnCanvas(50, 50), OnCanvas(200, 50));
        const Pixel painted = PixelAt(OnCanvas(100, 50));
        std::optional<zfxOpenPanel::Answer> answer;
        Do([&] { answer = zfxOpenPanel().choose({}, true); });
        UPAdapterConnection* const adapter = UPLoader::sharedInstance().panelHostAdapter();
        ASSERT_TRUE(adapter);
        EXPECT_FALSE(answer.has_value());
        kill(adapter->processId(), SIGKILL);
        while (!answer) Wait();
        EXPECT_TRUE(answer->ran);
        EXPECT_FALSE(answer->chosen);
        EXPECT_EQ(PixelAt(OnCanvas(100, 50)), painted);
    });
}

// The adapter hosts a panel with the sound engine running, so that its movies are heard as in the program. The test
// clicks the movie in the adapter's window on a real screen and hears it in what the adapter's speaker writes.
TEST_F(Scenario, AMovieInTheOpenPanelOfTheAdapterIsHeard) {
    Run([this] {
        const std::filesystem::path kite = MakeMovie(Home(), "Kite.mov", true);
        // Where the movie shows in the panel, from the same panel in this process, once the columns have slid as far
        // as they go: the adapter's lays out alike.
        std::optional<zfxOpenPanel::Answer> answer;
        Do([&] { answer = zfxOpenPanel().choose({.folder = kite}); });
        ASSERT_TRUE(ShowsInItsColumn(kite));
        QScrollBar& across = *OpenPanelColumnsOf(Panel()).columns->horizontalScrollBar();
        const auto movieInSight = [&] {
            across.setValue(across.maximum());
            QApplication::processEvents();
            return Panel().rect().contains(MovieView().mapTo(&Panel(), MovieView().rect().center()));
        };
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!movieInSight() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        const QPoint movie = MovieView().mapTo(&Panel(), MovieView().rect().center());
        ASSERT_TRUE(Panel().rect().contains(movie));
        CancelFileDialog();
        WaitUntil([&] { return answer.has_value(); });

        StartXServer({1024, 768}, false);
        const std::filesystem::path heard = Home() / "heard.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
        answer.reset();
        Do([&] { answer = zfxOpenPanel().choose({.folder = kite}, true); });
        UPAdapterConnection* const adapter = UPLoader::sharedInstance().panelHostAdapter();
        ASSERT_TRUE(adapter);
        const std::string pid = std::to_string(adapter->processId());
        // Let the columns slide over to the movie first.
        Xdotool("search --sync --all --onlyvisible --pid " + pid + " --name . sleep 1");
        const auto loudest = [&] {
            std::ifstream file(heard, std::ios::binary);
            std::vector<float> samples;
            for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
                samples.push_back(sample);
            return Loudest(samples);
        };
        EXPECT_LT(loudest(), 0.01F) << "A sound is heard before the movie plays.";

        // A loaded machine may still be sliding the columns at the first click, or be slow to play: click again only
        // after long enough without a sound that a movie that had started would have been heard, so that a playing
        // movie is never paused.
        const std::string click = "search --all --onlyvisible --pid " + pid + " --name . mousemove --window %1 " +
                                  std::to_string(movie.x()) + " " + std::to_string(movie.y()) + " click 1";
        bool heardIt = false;
        for (int attempt = 0; attempt < 4 && !heardIt; ++attempt) {
            Xdotool(click);
            const auto until = std::chrono::steady_clock::now() + 8s;
            while (!(heardIt = loudest() > 0.05F) && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(100ms);
        }
        EXPECT_TRUE(heardIt) << "The movie's tone is not heard from the adapter.";
        kill(adapter->processId(), SIGKILL);
        while (!answer) Wait();
    });
}

}  // namespace
}  // namespace test
