#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <QAbstractItemView>
#include <QColumnView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QSortFilterProxyModel>

#include "platform/events/EventLoop.h"
#include "platform/system/Clock.h"
#include "platform/windows/Application.h"
#include "plugins/CRNOpenPanel/CRNMovieOpenPanel.h"
#include "tests/support/Folders.h"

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

}  // namespace
