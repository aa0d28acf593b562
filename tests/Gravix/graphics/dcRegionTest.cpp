/*
 * Checks rectangle helpers and regions, which are sets of pixels kept as a list of rectangles.
 * Small cases pin down the exact rectangles that come out, and a random test replays the same
 * operations on a bit grid and compares the two after each step. Right and bottom edges are
 * exclusive throughout. The last test covers the stored form, in both directions.
 */
#include "Gravix/graphics/dcRegion.h"

#include <gmock/gmock.h>

#include <bitset>
#include <random>

namespace {

using testing::ElementsAre;

std::vector<Rect> rectsOf(const dcRegion& region) {
    return {region.rects().begin(), region.rects().end()};
}

TEST(Regions, RectangleHelpersCountEveryEmptyRectangleAsNothing) {
    // A rectangle without width equals the default one, wherever it lies.
    EXPECT_TRUE(dcEqualRect({5, 5, 5, 9}, {}));
    EXPECT_FALSE(dcEqualRect({0, 0, 1, 1}, {0, 0, 1, 2}));

    Rect rect{0, 0, 4, 4};
    // The two only touch at x = 4, so nothing is shared: the call returns false and resets rect to
    // the default rectangle.
    EXPECT_FALSE(dcIntersectRect(rect, {4, 0, 8, 4}));
    EXPECT_EQ(rect, Rect{});
    EXPECT_EQ(dcUnionRect(rect, {2, 2, 2, 9}), Rect{});
    EXPECT_EQ(dcUnionRect(rect, {1, 2, 3, 4}), (Rect{1, 2, 3, 4}));

    // Pinning moves the point to the last pixel inside, x = 9, while clamping stops at the edge
    // itself, x = 10.
    Point pinned{10, -3};
    dcPinPointInRect({0, 0, 10, 10}, pinned);
    Point clamped{10, -3};
    dcClampPointToRect({0, 0, 10, 10}, clamped);
    EXPECT_EQ(pinned, (Point{9, 0}));
    EXPECT_EQ(clamped, (Point{10, 0}));
}

TEST(Regions, AHoleLeavesFourRectanglesAndFillingItOne) {
    dcRegion region({0, 0, 10, 10});
    dcDiffRegionRect(region, {3, 3, 6, 6});
    // The hole splits the square into three bands: rows 0 to 3 whole, rows 3 to 6 in two pieces,
    // rows 6 to 10 whole.
    EXPECT_THAT(rectsOf(region),
                ElementsAre(Rect{0, 0, 10, 3}, Rect{0, 3, 3, 6}, Rect{6, 3, 10, 6}, Rect{0, 6, 10, 10}));
    EXPECT_TRUE(dcPtInRegion(region, {6, 5}));
    EXPECT_FALSE(dcPtInRegion(region, {5, 5}));
    EXPECT_FALSE(dcPtInRegion(region, {10, 0}));

    // Filling the hole must also merge the bands again, since regions are compared and listed by
    // their rectangles.
    dcUnionRegionRect(region, {3, 3, 6, 6});
    EXPECT_THAT(rectsOf(region), ElementsAre(Rect{0, 0, 10, 10}));
    dcSectRegion(region, dcNewRegion());
    EXPECT_EQ(region, dcRegion());
}

TEST(Regions, RandomOperationsAgreeWithAPixelGrid) {
    constexpr int kSide = 24;
    using Grid = std::bitset<kSide * kSide>;
    const auto gridOf = [](const Rect& r) {
        Grid grid;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) grid.set(y * kSide + x);
        return grid;
    };
    std::mt19937 random(5);
    const auto anyPoint = [&] { return Point{static_cast<int>(random() % kSide), static_cast<int>(random() % kSide)}; };

    dcRegion region;
    Grid expected;
    for (int step = 0; step < 600; ++step) {
        const Rect rects[] = {Rect::Between(anyPoint(), anyPoint()), Rect::Between(anyPoint(), anyPoint())};
        const Grid operand = gridOf(rects[0]) | gridOf(rects[1]);
        // The intersection is tested first, so step 20, which also satisfies step % 3 == 2,
        // intersects. Intersections are kept rarer because they tend to empty the region.
        if (step % 7 == 6) {
            dcSectRegionRects(region, rects);
            expected &= operand;
        } else if (step % 3 == 2) {
            dcDiffRegionRects(region, rects);
            expected &= ~operand;
        } else {
            dcAddRectsToRegion(region, rects);
            expected |= operand;
        }

        Grid covered;
        Rect bounds;
        for (const Rect& rect : region.rects()) {
            // Overlap is checked before the rectangle is added to covered; afterwards it would
            // always be found.
            ASSERT_TRUE(!rect.IsEmpty() && (covered & gridOf(rect)).none()) << step;
            covered |= gridOf(rect);
            bounds = bounds.Union(rect);
        }
        ASSERT_EQ(covered, expected) << step;
        ASSERT_EQ(region.bounds(), bounds);
        ASSERT_TRUE(std::ranges::is_sorted(region.rects(), {}, [](const Rect& r) { return std::pair(r.top, r.left); }));
    }
}

TEST(Regions, BoundsOperationsLeaveOneRectangle) {
    dcRegion region;
    dcRegionBoundsUnionRect(region, {5, 5, 6, 6});
    dcRegionBoundsUnionRect(region, {8, 1, 9, 2});
    // An empty rectangle leaves the bounds as they are instead of clearing them.
    dcRegionBoundsSectRect(region, {});
    EXPECT_THAT(rectsOf(region), ElementsAre(Rect{5, 1, 9, 6}));
    dcRegionBoundsSectRegion(region, dcRegion({20, 20, 30, 30}));
    // With nothing in common the region still lists one rectangle, an empty one.
    EXPECT_THAT(rectsOf(region), ElementsAre(Rect{}));
}

TEST(Regions, StoredFormIsCheckedAgainstItsSize) {
    // The sides are big-endian 16-bit numbers: FF FF is -1 and 1, 0 is 256.
    Bytes block = {'R', 'G', 'N', ' ', 0xFF, 0xFF, 0, 2, 0, 3, 1, 0, 0, 16, 0, 1, 0xFF, 0xFF, 0, 2, 0, 3, 1, 0};
    const dcRegion region({-1, 2, 3, 256});
    EXPECT_EQ(dcReadRegion(block), region);
    EXPECT_EQ(dcReadRegion(ByteSpan(block).first(23)), std::nullopt);
    // Reading accepts the 24 bytes alone, but writing fills up with zeros to 144.
    block.resize(144);
    EXPECT_EQ(dcWriteRegion(region), block);
    block[0] = 'X';
    EXPECT_EQ(dcReadRegion(block), std::nullopt);
}

}  // namespace
