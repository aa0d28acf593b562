/*
 * Checks the layout and the font of the view that lists a movie's details. The first test puts the
 * view in columns of falling width and expects it to grow until its last row fits. The second
 * changes the application's font and compares sizes as they are resolved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QVBoxLayout>

#include "platform/windows/Application.h"
#include "plugins/CRNOpenPanel/CRNQTMoviePreview.h"

namespace {

class InformationViewTest : public testing::Test {
protected:
    void SetUp() override { platform::StartApplication(); }
};

TEST_F(InformationViewTest, InAColumnItTakesTheHeightOfAllItsRowsHoweverNarrow) {
    for (const int width : {400, 160, 90}) {
        SCOPED_TRACE(width);
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        auto* information = new CRNBrowserInfoView;
        layout->addWidget(information);
        information->setItemDimensions("300 x 200");
        information->setItemName("A sailing boat on the sea.mov");
        information->setItemKind("QuickTime Movie");
        information->setItemSize("44 KB\n(45,340 bytes)");
        information->setItemCreated("December 29, 2026, 3:51 AM");
        information->setItemModified("December 29, 2026, 3:51 AM");
        information->updateInformation();
        // The first resize sets the width at which the rows wrap. Activating the layout can then
        // raise the window's minimum height, so the second request for 40 yields the height that
        // the rows need.
        column.resize(width, 40);
        layout->activate();
        column.resize(width, 40);
        EXPECT_EQ(information->itemCreated(), "December 29, 2026, 3:51 AM");
        EXPECT_EQ(information->itemModified(), "December 29, 2026, 3:51 AM");
        // Without this the next check could pass merely because 40 points were enough.
        EXPECT_GT(information->minSizeNeeded().height(), 40);
        EXPECT_GE(information->height(), information->minSizeNeeded().height()) << "The last rows are cut off.";
        // The size has a line of its own for the bytes, and the date wraps in a narrow column.
        EXPECT_GE(information->linesOfCaption(2), 2);
        if (width < 400) {
            EXPECT_GE(information->linesOfCaption(3), 2);
        }
    }
}

TEST_F(InformationViewTest, ItsWordsAreSmallerThanThePanelsWhetherTheFontIsInPointsOrPixels) {
    const QFont before = QApplication::font();
    QFont inPixels = before;
    inPixels.setPixelSize(20);
    QFont inPoints = before;
    inPoints.setPointSizeF(20);
    // A QFont set in pixels reports a point size of -1 and the other way round, so scaling one of
    // the two alone would fail for one of these fonts.
    for (const QFont& font : {inPixels, inPoints}) {
        QApplication::setFont(font);
        const CRNBrowserInfoView information;
        const QFontInfo shown(information.font());
        EXPECT_LT(shown.pixelSize(), QFontInfo(font).pixelSize()) << font.toString().toStdString();
        EXPECT_GT(shown.pixelSize(), 0);
    }
    // The font belongs to the whole application and would otherwise carry over into later tests.
    QApplication::setFont(before);
}

}  // namespace
