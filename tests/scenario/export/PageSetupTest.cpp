#include <set>

#include <QApplication>
#include <QDialog>
#include <QImage>

#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

// The sheet is drawn as a frame round a field of one colour: nothing is written on it, so nothing runs out of it.
TEST_F(Scenario, PageSetupHasATitleAndAPreviewWithoutWords) {
    Run([] {
        Menu("Page Setup…");
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Crayonia: Page Setup");
        const auto* const frame = dialog->findChild<QWidget*>("preview");
        ASSERT_TRUE(frame);
        QWidget* const preview = frame->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(preview);
        const QImage shown = preview->grab().toImage();
        const QRect middle(shown.width() / 3, shown.height() / 3, shown.width() / 3, shown.height() / 3);
        std::set<QRgb> colours;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x) colours.insert(shown.pixel(x, y));
        EXPECT_EQ(colours.size(), 1U);
        dialog->reject();
        Wait();
    });
}

}  // namespace
}  // namespace test
