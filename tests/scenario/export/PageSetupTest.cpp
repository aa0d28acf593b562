#include <set>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPageLayout>
#include <QRadioButton>

#include "tests/support/HeapGrowth.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using testing::HasSubstr;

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

TEST_F(Scenario, WhatIsChosenInPageSetupIsKept) {
    Run([] {
        Menu("Page Setup…");
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto* const portrait = dialog->findChild<QRadioButton*>("portrait");
        auto* const top = dialog->findChild<QDoubleSpinBox*>("topMargin");
        auto* const units = dialog->findChild<QComboBox*>("unitCombo");
        ASSERT_TRUE(portrait && top && units);
        ASSERT_EQ(units->currentData().value<QPageLayout::Unit>(), QPageLayout::Millimeter);
        EXPECT_FALSE(portrait->isChecked()) << "a child who never printed gets a sheet lying down";
        portrait->click();
        top->setValue(25.4);
        dialog->accept();
        Wait();
    });
    const platform::Value stored = ReadPreferences()["Mia"]["Page Format"];
    ASSERT_TRUE(stored.IsData());
    const std::string format(platform::AsText(stored.AsData()));
    EXPECT_THAT(format, HasSubstr("landscape=0"));
    // An inch is 72 points.
    EXPECT_THAT(format, testing::ContainsRegex("margins=[0-9.]+ 72 ")) << format;
}

// The style would draw the parts of each print and page setup dialog through the toolkit's picture cache, under names
// that no later dialog shares, and both the pictures and their names would stay.
TEST_F(Scenario, PrintDialogsOpenedAndCancelledAgainAndAgainKeepAlmostNothingOfEachUse) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    // The middle use, since the program's own lists grow now and then by a step that no dialog causes.
    const std::pair<const char*, std::ptrdiff_t> cases[] = {{"Print…", 8 * 1024}, {"Page Setup…", 6 * 1024}};
    for (const auto& [menuItem, middleLimit] : cases) {
        Run([menuItem, middleLimit] {
            const auto openAndCancel = [menuItem] {
                Menu(menuItem);
                auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_TRUE(dialog) << menuItem;
                dialog->reject();
                Wait();
            };
            ExpectEachUseKeepsLittle(menuItem, middleLimit, openAndCancel);
        });
    }
}

}  // namespace
}  // namespace test
