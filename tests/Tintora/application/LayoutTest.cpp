/*
 * Checks the arithmetic that carries points, regions and whole screens between a fixed design and
 * a window of another size. Zones are tried alone with explicit flags and rectangles, then a
 * complete layout is resized and asked for its derived rectangles. The last test goes from layout
 * to window and back, which must lose nothing.
 */
#include <gtest/gtest.h>

#include "Gravix/graphics/dcRegion.h"
#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {
namespace {

constexpr Size kModes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};

TEST(LayoutZone, MapsPointsByItsFlags) {
    // In the third row the scale is 2.7, and -1 becomes -2.7 and then -2: the result is cut
    // towards zero, not rounded down. In the last row the source has no width and so gives no
    // scale, and the point comes back unchanged.
    const struct {
        unsigned flags;
        Rect source, destination;
        Point in, out;
    } cases[] = {
        {0x88, {100, 50, 900, 650}, {0, 0, 1024, 768}, {0, 0}, {100, 50}},
        {0x01, {0, 0, 100, 100}, {30, 0, 130, 100}, {10, 10}, {39, 10}},
        {0x02, {0, 0, 100, 100}, {0, 0, 270, 100}, {-1, 10}, {-2, 10}},
        {0x60, {0, 0, 100, 100}, {0, 0, 100, 200}, {1, 1}, {1, 202}},
        {0x88, {5, 5, 5, 9}, {0, 0, 100, 100}, {1, 2}, {1, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RLayoutZone(c.flags, c.source, c.destination).MapPoint(c.in), c.out) << c.flags;
}

TEST(LayoutZone, MovesRegionsThereAndBack) {
    const RLayoutZone zone(0x88, {100, 50, 900, 650}, {0, 0, 1024, 768});
    dcRegion region(Rect{0, 0, 10, 10});
    dcUnionRegionRect(region, {20, 20, 30, 40});
    const dcRegion mapped = zone.MapRegionCopy(region);
    EXPECT_EQ(mapped.bounds(), (Rect{100, 50, 130, 90}));
    EXPECT_EQ(zone.UnmapRegionCopy(mapped), region);
    EXPECT_THROW(zone.MapRegionCopy({}), std::out_of_range);
}

TEST(ScreenLayout, CentresTheDesignAndFitsItIntoTheWindow) {
    RSmartLayout layout({800, 600}, {1024, 768}, kModes);
    // Half of what is left over goes on either side: (1024 - 800) / 2 = 112 and (768 - 600) / 2 =
    // 84.
    EXPECT_EQ(layout.GetDesignRect(), (Rect{112, 84, 912, 684}));
    layout.Load("Easel");
    layout.Load("A screen without a section");
    EXPECT_EQ(layout.GetCanvasRect(), (Rect{224, 132, 824, 584}));
    EXPECT_EQ(layout.GetMappedDisplayRect(), (Rect{0, 0, 1024, 768}));
    layout.SetWindowSize({1280, 1024});
    // The window is 5:4, so of the 1024 x 768 screen a part 768 * 5 / 4 = 960 wide fits, with 32
    // cut off on the left. The scale is then 1024 / 768, which takes -32 to -42.67, kept as -42,
    // and the width of 1024 to 1365.
    EXPECT_EQ(layout.GetFittedRect(), (Rect{32, 0, 992, 768}));
    EXPECT_EQ(layout.GetMappedDisplayRect(), (Rect{-42, 0, 1323, 1024}));
    EXPECT_EQ(layout.GetWindowRect(), (Rect{0, 0, 1280, 1024}));
}

TEST(ScreenLayout, EveryPixelOfTheDesignCanBePointedAt) {
    RSmartLayout layout({800, 600}, {1024, 768}, kModes);
    // The way back can be exact only if no two design pixels share a window pixel. Squeezing all
    // 1024 columns into the 800 of the first window would break that.
    for (const Size window : {Size{800, 600}, Size{1280, 1024}, Size{1366, 768}, Size{1920, 1080}, Size{3840, 2160}}) {
        layout.SetWindowSize(window);
        for (int i = 0; i < 800; ++i) {
            // A wrapping diagonal meets all 800 columns and all 600 rows without trying 480,000
            // points.
            const Point point = layout.GetDesignRect().TopLeft() + Point{i, i % 600};
            ASSERT_TRUE(layout.GetScreenRect().Contains(layout.LayoutToWindow(point))) << window.width;
            ASSERT_EQ(layout.WindowToLayout(layout.LayoutToWindow(point)), point) << window.width;
        }
    }
}

}  // namespace
}  // namespace Tintora
