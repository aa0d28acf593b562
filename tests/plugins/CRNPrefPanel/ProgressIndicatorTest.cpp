/*
 * Checks the animation of the progress indicator by rendering it into an image and reading back
 * which picture of its strip appeared. The strip encodes a picture's index in its colour, and a
 * render of a running view also moves it on to the next picture.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/windows/Application.h"
#include "plugins/CRNPrefPanel/CRNProgressIndicator.h"

namespace {

// Picture i of the strip is filled with red level 20 × i.
QPixmap Strip(int width, int height) {
    QPixmap strip(width, height);
    QPainter painter(&strip);
    // Pictures are squares as wide as the strip is high: 200 x 20 gives ten, with red levels 0 to
    // 180.
    for (int i = 0; i * height < width; ++i) painter.fillRect(i * height, 0, height, height, QColor(20 * i, 0, 0));
    return strip;
}

// The picture that one redisplay shows, by its red level; -1 for none.
int Shown(CRNProgressIndicator& view) {
    QImage image(view.size(), QImage::Format_ARGB32);
    // Picture 0 is opaque black, so a transparent ground is what tells it from no picture.
    image.fill(Qt::transparent);
    view.render(&image, {}, {}, QWidget::RenderFlags());
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    return middle.alpha() == 0 ? -1 : middle.red() / 20;
}

class ProgressIndicatorTest : public testing::Test {
protected:
    void SetUp() override { platform::StartApplication(); }
};

TEST_F(ProgressIndicatorTest, ShowsEachPictureOfTheStripInTurnWhileRunning) {
    CRNProgressIndicator view(Strip(200, 20));
    EXPECT_EQ(view.size(), QSize(20, 20));
    EXPECT_EQ(Shown(view), -1);
    view.start();
    std::vector<int> shown;
    for (int tick = 0; tick < 13; ++tick) shown.push_back(Shown(view));
    // After picture 9 the strip begins again, and picture 0 shows for two redisplays before 1
    // follows.
    EXPECT_EQ(shown, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 1}));
    view.stop();
    EXPECT_FALSE(view.isRunning());
    EXPECT_EQ(Shown(view), -1);
}

TEST_F(ProgressIndicatorTest, AMissingStripShowsNothing) {
    CRNProgressIndicator view{QPixmap()};
    view.start();
    EXPECT_TRUE(view.isRunning());
    EXPECT_EQ(view.size(), QSize(0, 0));
}

}  // namespace
