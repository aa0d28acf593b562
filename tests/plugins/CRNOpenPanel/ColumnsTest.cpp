#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <QAbstractItemView>
#include <QColumnView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>

#include "platform/events/EventLoop.h"
#include "platform/system/Clock.h"
#include "platform/windows/Application.h"
#include "plugins/CRNOpenPanel/CRNMovieOpenPanel.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace {

// The columns as the view shows them, in the view's own coordinates, left to right.
std::vector<QRect> ShownColumns(const QColumnView& view) {
    std::vector<QRect> shown;
    for (const QAbstractItemView* column :
         view.viewport()->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
        if (column->isVisible()) shown.push_back(column->geometry());
    std::ranges::sort(shown, {}, &QRect::left);
    return shown;
}

TEST(OpenPanelColumns, AFolderDeepDownLeavesNoColumnCutShortAtTheLeft) {
    platform::StartApplication();
    const test::TemporaryFolder home;
    const std::filesystem::path deep = home.Path() / "Documents" / "Crayonia" / "Mia" / "My Pictures";
    std::filesystem::create_directories(deep);

    CRNMovieOpenPanel panel(nullptr);
    panel.show();
    panel.setDirectory(deep);
    auto* const view = panel.findChild<QColumnView*>();
    ASSERT_TRUE(view);
    // The folders are read and the columns slide across on the toolkit's own time: until the view has slid and then
    // stood still for a while.
    QElapsedTimer waited, still;
    waited.start();
    still.start();
    int slid = 0;
    while (waited.elapsed() < 10'000 && (slid == 0 || still.elapsed() < 400)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        panel.setDirectory(deep);
        if (std::exchange(slid, view->horizontalScrollBar()->value()) != slid) still.restart();
    }
    ASSERT_GT(view->horizontalScrollBar()->value(), 0) << "The folder lies deep enough for the view to slide.";
    const std::vector<QRect> shown = ShownColumns(*view);
    ASSERT_FALSE(shown.empty());
    for (const QRect& column : shown) {
        // A few pixels over the edge are the remainder of a width that the columns could not share evenly.
        const bool cut = column.left() < -4 && column.right() > 4;
        EXPECT_FALSE(cut) << column.left() << " to " << column.right();
    }
}

TEST(OpenPanelColumns, NamesAreListedAsPeopleReadThemWithNumbersByTheirValue) {
    platform::StartApplication();
    const test::TemporaryFolder home;
    const std::filesystem::path folder = home.Path() / "Cats";
    for (const char* name : {"Cat 10.mov", "cat 3.mov", "Cat 2.mov", "Kittens 10/x", "Kittens 9/x"})
        test::WriteFile(folder / name, "nothing");

    CRNMovieOpenPanel panel(nullptr);
    panel.setAllowedTypes({"mov"});
    panel.setDirectory(folder);
    auto* const rows = qobject_cast<QSortFilterProxyModel*>(panel.findChild<QColumnView*>()->model());
    ASSERT_TRUE(rows);
    const auto* files = qobject_cast<QFileSystemModel*>(rows->sourceModel());
    // Kept, since the rows move as the folder is read.
    const QPersistentModelIndex shown = rows->mapFromSource(files->index(QString::fromStdString(folder.string())));
    const auto until = platform::Now() + std::chrono::seconds(10);
    platform::WaitUntil([&] { return rows->rowCount(shown) == 5 || platform::Now() > until; });
    std::vector<std::string> names;
    for (int row = 0; row < rows->rowCount(shown); ++row)
        names.push_back(rows->index(row, 0, shown).data().toString().toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"Cat 2.mov", "cat 3.mov", "Cat 10.mov", "Kittens 9", "Kittens 10"}));
}

// The toolkit's screen is chosen once in a process, and that of the tests is 800 x 800: this runs the test again in a
// process of its own on a screen of the given size. True in that process, where the test goes on; false in this one,
// which has checked that it passed there.
bool OnAScreenOfItsOwn(QSize size) {
    constexpr const char* kScreenFile = "OPEN_PANEL_TEST_SCREEN";
    if (const char* file = std::getenv(kScreenFile)) {
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + std::string(file)).c_str(), 1);
        return true;
    }
    const test::TemporaryFolder folder;
    const std::filesystem::path file = folder / "screen.json";
    std::ofstream(file) << R"({"screens": [{"name": "Small", "x": 0, "y": 0, "width": )" << size.width()
                        << R"(, "height": )" << size.height() << R"(, "logicalDpi": 96, "dpr": 1}]})";
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const test::ProgramResult run =
        test::RunProgram("env", {std::string(kScreenFile) + "=" + file.string(),
                                 std::filesystem::read_symlink("/proc/self/exe").string(),
                                 std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()});
    EXPECT_EQ(run.exitStatus, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
    return false;
}

// The program runs on screens as small as 800 x 600, where the panel shows whole, every button within reach.
TEST(OpenPanelColumns, ThePanelAndEveryButtonOfItLieOnAScreenOf800By600) {
    if (!OnAScreenOfItsOwn({800, 600})) return;
    platform::StartApplication();
    CRNMovieOpenPanel panel(nullptr);
    panel.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel.screen());
    const QRect screen = panel.screen()->geometry();
    ASSERT_EQ(screen.size(), QSize(800, 600));
    const QRect frame = panel.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << " x "
                                        << frame.height();
    const QList<QPushButton*> buttons = panel.findChildren<QPushButton*>();
    ASSERT_GE(buttons.size(), 2);
    for (const QPushButton* button : buttons) {
        ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
        const QRect where(button->mapToGlobal(QPoint()), button->size());
        EXPECT_TRUE(screen.contains(where)) << button->text().toStdString() << " at " << where.x() << "," << where.y();
    }
}

}  // namespace
