#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstddef>

#include "platform/system/Memory.h"
#include "platform/windows/Application.h"
#include "platform/windows/Theme.h"
#include "tests/support/HeapGrowth.h"

namespace platform {
namespace {

// A dialog of a pop-up, a button, a slider and a scroll bar, made, shown and gone, as the panels that are made anew
// for each use are.
void MakeAndDestroyADialog(bool emptyTheCache) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* popUp = new QComboBox;
    popUp->addItems({"One", "Two", "Three"});
    layout->addWidget(popUp);
    layout->addWidget(new QPushButton("OK"));
    layout->addWidget(new QSlider(Qt::Horizontal));
    layout->addWidget(new QScrollBar(Qt::Vertical));
    dialog.show();
    QCoreApplication::processEvents();
    popUp->showPopup();
    QCoreApplication::processEvents();
    popUp->hidePopup();
    dialog.hide();
    if (emptyTheCache) QPixmapCache::clear();
}

// The style draws the parts of each dialog under names of their own, which no later dialog shares. Neither the
// pictures, up to the cache's bound, nor their names, which emptying the cache leaves behind, stay after the dialog,
// nor what the style for style sheets works out for the window of the pop-up's list.
TEST(Style, DialogsMadeAgainAndAgainLeaveNeitherPicturesOfTheirPartsNorTheirNames) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    StartApplication();
    for (const bool emptyTheCache : {false, true}) {
        for (int dialog = 0; dialog < 20; ++dialog) MakeAndDestroyADialog(emptyTheCache);
        const std::size_t before = mallinfo2().uordblks;
        constexpr int kDialogs = 200;
        for (int dialog = 0; dialog < kDialogs; ++dialog) MakeAndDestroyADialog(emptyTheCache);
        const auto kept =
            (static_cast<std::ptrdiff_t>(mallinfo2().uordblks) - static_cast<std::ptrdiff_t>(before)) / kDialogs;
        // The toolkit itself keeps some 100 to 200 bytes of such a dialog; with the records of the pop-up's list,
        // 600 to 900.
        EXPECT_LT(kept, 500) << kept << " bytes a dialog stay"
                             << (emptyTheCache ? ", the cache emptied each time" : "");
    }
}

// Number boxes, as in the print and page setup dialogs and the preferences: what the style for style sheets worked out
// for the text inside each box, some 400 bytes, stayed after it.
TEST(Style, NumberBoxesMadeAgainAndAgainLeaveNothingOfTheirTextBehind) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    StartApplication();
    constexpr int kBoxes = 4;
    const auto makeAndDestroy = [] {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        for (int box = 0; box < kBoxes; ++box)
            layout->addWidget(box % 2 ? static_cast<QWidget*>(new QDoubleSpinBox) : new QSpinBox);
        dialog.show();
        QCoreApplication::processEvents();
    };
    for (int dialog = 0; dialog < 50; ++dialog) makeAndDestroy();
    const test::HeapGrowth grown = test::MeasureHeapGrowth(200, makeAndDestroy);
    EXPECT_LT(grown.Mean(), 100 * kBoxes)
        << grown.Total() << " bytes more after 200 dialogs of " << kBoxes << " number boxes";
}

// The text of a number box is drawn in the ink of text fields, and faint while the box is disabled.
TEST(Style, TheTextOfADisabledNumberBoxIsFaint) {
    StartApplication();
    for (const bool enabled : {true, false}) {
        QSpinBox box;
        box.setRange(0, 9999);
        box.setValue(8888);
        box.setEnabled(enabled);
        box.resize(160, 40);
        box.show();
        QCoreApplication::processEvents();
        const QImage picture = box.grab().toImage();
        int inked = 0;
        int faint = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                inked += pixel == QColor(theme::kInk).rgb();
                faint += pixel == QColor(theme::kFaintInk).rgb();
            }
        }
        EXPECT_GT(enabled ? inked : faint, 20) << (enabled ? "enabled" : "disabled");
        EXPECT_EQ(enabled ? faint : inked, 0) << (enabled ? "enabled" : "disabled");
    }
}

}  // namespace
}  // namespace platform
