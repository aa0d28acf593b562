/*
 * Checks the picture preview and the small classes that save and restore a painter's state. The
 * preview tests write plain coloured pictures to a temporary folder, set them by path and examine
 * either the rendered control or the rectangle worked out for a placement. The saver tests need no
 * window: they compare a painter's state before and after a block of changes. Rectangle
 * conversions are covered too, because the expected placements are built with them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "platform/base/FourCC.h"
#include "platform/windows/Application.h"
#include "plugins/PhotoBrowserPanel/XIconPreview.h"
#include "plugins/PhotoBrowserPanel/XStSavers.h"
#include "tests/support/Folders.h"

namespace {

constexpr UInt32 kOption = "OPT "_cc;

// The object's name must match the code and number that the fixture passes to XIconPreview,
// kOption and 6.
void PreviewWindow(QDialog& window, std::string_view) {
    auto* preview = new QWidget(&window);
    preview->setObjectName("OPT :6");
    preview->setGeometry(0, 0, 202, 102);  // an area of 200 x 100 inside the frame
}

class PreviewTest : public testing::Test {
protected:
    void SetUp() override {
        platform::StartApplication();
        window = std::make_unique<XWindow>(PreviewWindow, "Preview", nullptr);
        preview = std::make_unique<XIconPreview>(*window, kOption, 6);
    }
    std::filesystem::path Picture(const char* name, int width, int height, QColor colour) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const std::filesystem::path path = folder / name;
        image.save(QString::fromStdString(path.string()));
        return path;
    }
    QImage Drawn() const {
        QImage picture(preview->MacControl()->size(), QImage::Format_ARGB32);
        // Green marks whatever the control leaves unpainted, and is neither the picture's colour
        // nor the white around it.
        picture.fill(Qt::green);
        preview->MacControl()->render(&picture);
        return picture;
    }

    test::TemporaryFolder folder;
    std::unique_ptr<XWindow> window;
    std::unique_ptr<XIconPreview> preview;
};

TEST_F(PreviewTest, AHiddenPreviewReadsNothingAndDrawsOnlyItsFrame) {
    const auto red = Picture("red.png", 50, 50, Qt::red);
    preview->setImageAtPath(red);
    EXPECT_TRUE(preview->image().isNull());  // not read while hidden
    const QImage hidden = Drawn();
    EXPECT_NE(hidden.pixelColor(100, 50), QColor(Qt::red));
    EXPECT_NE(hidden.pixelColor(100, 50), QColor(Qt::white));

    preview->setShowsPreview(true);  // now it is read
    ASSERT_FALSE(preview->image().isNull());
    const QImage shown = Drawn();
    EXPECT_EQ(shown.pixelColor(101, 51), QColor(Qt::red));
    // The picture is 50 x 50 in an area of 200 x 100, so this corner lies inside the frame but
    // outside the picture.
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(Qt::white));

    // The same file again keeps the picture already read; an empty path changes nothing.
    const qint64 key = preview->image().cacheKey();
    std::filesystem::remove(red);
    preview->setImageAtPath(red);
    preview->setImageAtPath({});
    EXPECT_EQ(preview->image().cacheKey(), key);
}

TEST_F(PreviewTest, EachPlacementPutsThePictureWhereThePageWouldHaveIt) {
    const QSizeF area(200, 100);
    // The easel has the size of the area, so the expected rectangles need no further scaling
    // between page and preview.
    preview->setEaselSize(area);
    preview->setShowsPreview(true);
    preview->setImageAtPath(Picture("same.png", 200, 100, Qt::red));
    struct Case {
        int placement;
        QRectF rect;
    };
    // At its size the picture is 1 / 1.05 of the area, centred, rounded outward to whole points.
    const double w = 200 / 1.05;
    const double h = 100 / 1.05;
    const QRectF own((200 - w) / 2, (100 - h) / 2, w, h);
    for (const Case& each : {Case{1, {0, 0, 200, 100}}, Case{3, QDRectMakeCGRect(CGRectMakeQDRect(own))},
                             Case{4, {0, 0, 200, 100}}, Case{0, {}}, Case{7, {}}}) {
        // Placements 0 and 7 are expected to give an empty rectangle.
        preview->setImagePlacement(each.placement);
        EXPECT_EQ(preview->pictureRect(area), each.rect) << each.placement;
    }

    // Too large for its own size: fitted instead.
    preview->setImageAtPath(Picture("large.png", 800, 200, Qt::blue));
    // 800 / 1.05 is about 762, far wider than the area of 200, so placement 3 must give what
    // placement 2 gives.
    preview->setImagePlacement(3);
    const QRectF fitted = preview->pictureRect(area);
    preview->setImagePlacement(2);
    EXPECT_EQ(preview->pictureRect(area), fitted);
    EXPECT_EQ(fitted.width(), 200);

    // Tiles of a picture wider than 200 pixels are a quarter of its size on the page.
    preview->setImagePlacement(4);
    preview->setImageAtPath(Picture("wide.png", 300, 100, Qt::blue));
    QSizeF tile;
    preview->pictureRect(area, &tile);
    // 300 / 1.05 / 4 is about 71.43.
    EXPECT_NEAR(tile.width(), 300 / 1.05 / 4, 1e-9);
    // Exactly 200 pixels is not yet wider than 200, so this tile keeps its full size of about
    // 190.48.
    preview->setImageAtPath(Picture("square.png", 200, 200, Qt::blue));
    preview->pictureRect(area, &tile);
    EXPECT_NEAR(tile.width(), 200 / 1.05, 1e-9);
}

TEST(Savers, RectanglesRoundOutwardAndComeBack) {
    EXPECT_EQ(CGRectMakeQDRect({0.5, 0.5, 1, 1}), QRect(0, 0, 2, 2));
    // A negative width runs to the left: x goes from 6 to 10, and the bottom at 12.5 is rounded
    // out to 13.
    EXPECT_EQ(CGRectMakeQDRect({10, 10, -4, 2.5}), CGRectMakeQDRect(QRectF(10, 10, -4, 2.5).normalized()));
    EXPECT_EQ(QDRectMakeCGRect(QRect(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    // The corner is x + width and y + height, 4 and 6, without the 1 that QRect::bottomRight takes
    // off.
    EXPECT_EQ(CGRectBotRight({1, 2, 3, 4}), QPointF(4, 6));
    EXPECT_EQ(CGRectTopLeft({1, 2, 3, 4}), QPointF(1, 2));
}

TEST(Savers, EachSaverLeavesThePainterAsItFoundItAlsoWhenAnExceptionPasses) {
    QImage device(40, 40, QImage::Format_ARGB32);
    QPainter painter(&device);
    // Clip, pen and background differ from a new painter's, so a saver that merely reset them
    // would be noticed.
    painter.setClipRect(QRect(5, 5, 20, 20));
    painter.setPen(QPen(Qt::blue, 3));
    painter.setBackground(Qt::yellow);
    const auto state = [&painter] {
        return std::tuple(painter.worldTransform(), painter.clipRegion(), painter.pen(), painter.background().color());
    };
    const auto before = state();
    try {
        XStPortSaver port(painter);
        XStPortClipState clip(painter);
        // An origin of -10, -10 puts the point 0, 0 at pixel 10, 10 of the device. The offset
        // below makes it -8, -7, so the clip set at 0, 0 lands at 8, 7.
        XStPortOriginState origin(-10, -10, painter);
        EXPECT_EQ(origin.portOrigin(), QPoint(-10, -10));
        EXPECT_EQ(origin.savedOrigin(), QPoint(0, 0));
        origin.offset(2, 3);
        EXPECT_EQ(origin.portOrigin(), QPoint(-8, -7));
        clip.intersect(QRect(0, 0, 4, 4));
        QRegion now;
        clip.portClip(now);
        EXPECT_EQ(now, QRegion(8, 7, 4, 4));  // the clip is in the device's pixels
        XStPortPenState pen(painter);
        pen.normalize();
        XStPortColorState colours(painter);
        colours.normalize();
        XStCGContextState context(painter);
        painter.rotate(30);
        // Leaving by an exception destroys the savers in reverse order, so each one finds the
        // painter as its own block left it.
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(state(), before);

    XStPortClipState clip(painter);
    clip.normalize();
    EXPECT_FALSE(painter.hasClipping());
    // Restores at once, without waiting for the destructor.
    clip.restore();
    EXPECT_EQ(painter.clipRegion(), QRegion(5, 5, 20, 20));
}

}  // namespace
