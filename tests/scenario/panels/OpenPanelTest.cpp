#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include <QApplication>
#include <QColumnView>
#include <QDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QModelIndex>
#include <QMouseEvent>
#include <QSortFilterProxyModel>

#include "Tintora/application/panels/zfxOpenPanel.h"
#include "frameworks/QNDUniPanel/UPAdapterConnection.h"
#include "frameworks/QNDUniPanel/UPLoader.h"
#include "platform/events/TestDriver.h"
#include "platform/graphics/PictureCodecs.h"
#include "tests/support/Programs.h"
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

// A movie of two seconds whose picture changes all the time.
std::filesystem::path MakeMovie(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path movie = folder / name;
    RunProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-t", "2", "-c:v", "mjpeg",
                          "-f", "mov", movie.string()});
    return movie;
}

TEST_F(Scenario, TheOpenPanelShowsOnlyWhatCanBeAddedAndPreviewsIt) {
    Run([this] {
        const std::filesystem::path folder = Home() / "Photos";
        std::filesystem::create_directories(folder / "Trip");
        const platform::Image photo(platform::Size{300, 200}, 0xFF2060E0);
        WriteFile(folder / "Sea.png", platform::EncodePicture({photo.View()}, platform::PictureFormat::kPng));
        WriteFile(folder / "Locked.png", platform::EncodePicture({photo.View()}, platform::PictureFormat::kPng));
        ::chmod((folder / "Locked.png").c_str(), 0);
        WriteFile(folder / "Notes.txt", "not a picture");
        Click("Show");
        Click("Slot.2");
        Click("Photo");
        // An unreadable file is left out, unless this process may read everything anyway.
        std::vector<std::string> expected{"Sea.png", "Trip"};
        if (::access((folder / "Locked.png").c_str(), R_OK) == 0) expected.insert(expected.begin(), "Locked.png");
        EXPECT_EQ(Listed(folder, static_cast<int>(expected.size())), expected);
        Select(folder / "Sea.png");
        const QLabel* picture = nullptr;
        for (const QLabel* label : Panel().findChildren<QLabel*>())
            if (!label->pixmap().isNull()) picture = label;
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixmap().toImage().pixel(104, 80) & 0xFFFFFF, 0x2060E0u);
        const std::string information = Information();
        EXPECT_THAT(information, testing::HasSubstr("Name: Sea.png"));
        EXPECT_THAT(information, testing::HasSubstr("300 x 200"));
        CancelFileDialog();
        EXPECT_EQ(AlertText(), "");
    });
}

TEST_F(Scenario, TheOpenPanelPlaysAMovieAndTellsAboutIt) {
    Run([this] {
        const std::filesystem::path movie = MakeMovie(Home(), "Kite.MOV");
        std::optional<zfxOpenPanel::Answer> answer;
        Do([&] { answer = zfxOpenPanel().choose({.folder = Home()}); });
        Select(movie);
        const std::string information = Information();
        EXPECT_THAT(information, testing::HasSubstr("Length: 00'02"));
        EXPECT_THAT(information, testing::HasSubstr("Size on screen: 64 x 48"));
        EXPECT_THAT(information, testing::HasSubstr("Kind: QuickTime Movie"));
        QWidget* view = Panel().findChild<QWidget*>("CRNMovieView");
        ASSERT_TRUE(view);
        const QImage first = view->grab().toImage();
        EXPECT_NE(first.pixel(8, 8), first.pixel(first.width() - 8, 8)) << "No picture of the movie shows.";
        // A click on the picture plays it, even while the columns slide over to show it.
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(20, 20), view->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &click);
        Wait(500ms);
        EXPECT_NE(view->grab().toImage(), first) << "The movie does not play.";
        ChooseFile(movie.string());
        WaitUntil([&] { return answer.has_value(); });
        EXPECT_TRUE(answer->ran);
        EXPECT_EQ(answer->chosen, movie);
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

}  // namespace
}  // namespace test
