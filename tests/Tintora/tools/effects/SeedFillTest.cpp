/*
 * Covers the seed fill and the outlines traced around filled spans. The fill tests read the mask's
 * box and its coverage bytes. The outline tests first send spans through Lines with each method,
 * then drive the builders directly with hand-made points to pin down which ones survive a
 * tolerance. Builders carry state from one call to the next, so the order of points and segments
 * matters.
 */
#include <gtest/gtest.h>

#include "Tintora/tools/fills/SeedFill.h"
#include "Tintora/tools/fills/outline/Lines.h"
#include "Tintora/tools/fills/outline/OutlineBuilders.h"
#include "platform/graphics/Image.h"

namespace Tintora {
namespace {

TEST(SeedFill, TakesColoursBelowTheThresholdWhateverTheirAlpha) {
    const platform::Image picture({5, 1});
    // Squared distances from black: 0, 729, 765, 1530, 6120.
    std::ranges::copy(std::array<Pixel, 5>{0xFF000000, 0x001B0000, 0x801B0600, 0x00270300, 0x004E0600},
                      picture.View().pixels);
    // The right edge is exclusive, so it counts the pixels taken from the left. Colours are
    // measured against the seed, not the neighbour: the third differs from the second by only 36,
    // yet the strict fill stops before it at 765.
    EXPECT_EQ(SeedFillMask(picture.View(), {}, FillTolerance::kStrict).box.right, 2);
    EXPECT_EQ(SeedFillMask(picture.View(), {}, FillTolerance::kNormal).box.right, 3);
    EXPECT_EQ(SeedFillMask(picture.View(), {}, FillTolerance::kLoose).box.right, 4);
    // Column 5 is one past the last, so this seed lies outside the picture and fills nothing.
    EXPECT_TRUE(SeedFillMask(picture.View(), {5, 0}, FillTolerance::kLoose).box.IsEmpty());
}

TEST(SeedFill, GoesAroundAnIslandAndSoftensItsShore) {
    const platform::Image picture({61, 60}, 0xFFFFFF);
    picture.View().Crop({20, 20, 40, 40}).Fill(0);
    // The seed is the bottom right corner, so the far side can be reached only by going around the
    // black square.
    const FillMask mask = SeedFillMask(picture.View(), {60, 59}, FillTolerance::kNormal);
    EXPECT_EQ(mask.box, picture.Bounds());
    EXPECT_EQ(mask.Row(0)[0], 255);
    EXPECT_EQ(mask.Row(30)[19], 255);
    // Row 30 crosses the island, whose first black column is 20. That column gets partial
    // coverage, and two columns further in there is none.
    EXPECT_NEAR(mask.Row(30)[20], 128, 60);
    EXPECT_EQ(mask.Row(30)[22], 0);
}

TEST(Outlines, EachBoundaryBecomesOneClosedContour) {
    const auto trace = [](Lines::Method method, std::vector<std::array<int, 3>> spans) {
        Lines lines(method);
        lines.SetTolerance(0.99);
        for (const auto [row, left, right] : spans) lines.AddSpan(row, left, right);
        lines.Build();
        return lines.GetContours();
    };
    using enum Lines::Method;
    // A span's right end is exclusive and its row has height 1, so the corners lie at 3 and 7, on
    // rows 0 and 1. The first point is repeated at the end to close the contour.
    EXPECT_EQ(trace(kExact, {{0, 3, 7}}), (std::vector<Contour>{{{3, 0}, {3, 1}, {7, 1}, {7, 0}, {3, 0}}}));
    // These spans have a gap of one column between them and do not meet even at a corner, so each
    // gets its own contour.
    EXPECT_EQ(trace(kExact, {{0, 0, 4}, {1, 5, 9}}).size(), 2U);
    for (const auto method : {kExact, kDistance, kAngle, kBestFitFloat, kBestFitInt}) {
        // A ring has an outer boundary and one around its hole. Row 1 lists its right span first,
        // so spans within a row need not arrive in order.
        const auto ring = trace(method, {{0, 0, 9}, {1, 7, 9}, {1, 0, 2}, {2, 0, 9}});
        ASSERT_EQ(ring.size(), 2U);
        for (const Contour& contour : ring) EXPECT_EQ(contour.front(), contour.back());
    }
}

// Taking a temporary gives each call a builder with no earlier points. The contour is read
// straight after the last point, with no closing call.
Contour Simplified(OutlineBuilder&& builder, const Contour& points) {
    Contour contour;
    for (const auto point : points) builder.AddPoint(point, contour);
    return contour;
}

TEST(Outlines, BuildersKeepTheCornersOfStraightRuns) {
    EXPECT_EQ(Simplified(OBExact(), {{0, 0}, {1, 0}, {2, 0}, {2, 5}}), (Contour{{0, 0}, {2, 0}, {2, 5}}));
    const Contour hook{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}};
    EXPECT_EQ(Simplified(OBBestFit_Int(0.5), hook), (Contour{{0, 0}, {0, 3}, {1, 3}}));
    // The corner {0, 3} lies 3 / √10, about 0.95, from the line between {0, 0} and {1, 3}: within
    // 0.99 but beyond 0.5, so only the looser fit drops it.
    EXPECT_EQ(Simplified(OBBestFit_Int(0.99), hook), (Contour{{0, 0}, {1, 3}}));

    OBBestFit_Float fitter(0.99);
    Contour contour;
    for (const auto point : Contour{{0, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}, {3, 5}}) fitter.AddPoint(point, contour);
    // Six points go in and the repeated {2, 0} counts once. The marks are indices into this
    // contour, not points.
    EXPECT_EQ(contour.size(), 5U);
    EXPECT_EQ(fitter.GetMarks(), (std::vector<std::size_t>{0, 3, 4}));
}

// Each case starts from a contour that holds only its first point, far from the row where the trace began.
TEST(Outlines, AnAngleBuilderDropsOnlySlightTurnsToOneSide) {
    const auto turning = [](OutlineBuilder::PointF towards) {
        OBAngle builder(0.5);
        builder.SetRow(1000);
        Contour contour{{0, 0}};
        // The end of this segment, {10, 0}, is the point in question; the direction of the next
        // segment decides whether it is written.
        builder.AddSegment({9, 0}, {10, 0}, contour);
        builder.AddSegment({10, 1}, towards, contour);
        return contour;
    };
    EXPECT_EQ(turning({10, 10}), (Contour{{0, 0}, {10, 0}}));  // A right angle.
    EXPECT_EQ(turning({20, 2}), (Contour{{0, 0}}));            // A sine of 0.2.
    EXPECT_EQ(turning({20, -2}), (Contour{{0, 0}, {10, 0}}));  // The same turn to the other side.
}

TEST(Outlines, ADistanceBuilderWritesTheLastPointThatTheChordStillCovers) {
    OBDist builder(0.99);
    builder.SetRow(1000);
    Contour contour{{0, 0}};
    // The chord to {10, 0} passes 0.4 from {5, 0.4}, within tolerance. The chord to {15, 3} would
    // pass about 1.96 from {10, 0}, so that point is written; {15, 3} itself stays pending.
    for (const auto point : Contour{{5, 0.4}, {10, 0}, {15, 3}}) builder.AddSegment(point, point, contour);
    EXPECT_EQ(contour, (Contour{{0, 0}, {10, 0}}));
}

TEST(Outlines, NearTheStartRowADistanceBuilderWaitsForAPointBesideItsAnchor) {
    // Unlike the two tests above, no row is set here, so both builders are still near their start.
    OBDist distance(0.99);
    OBAngle angle(0.5);
    Contour byDistance{{0, 5}};
    Contour byAngle{{0, 5}};
    distance.AddSegment({1, 0}, {2, 0}, byDistance);
    angle.AddSegment({1, 0}, {2, 0}, byAngle);
    EXPECT_EQ(byDistance, (Contour{{0, 5}}));
    EXPECT_EQ(byAngle, (Contour{{0, 5}, {1, 0}, {2, 0}}));
    distance.AddSegment({2, 1}, {3, 1}, byDistance);
    // The held {1, 0} is written now together with both ends of the new segment, while {2, 0}
    // never appears.
    EXPECT_EQ(byDistance, (Contour{{0, 5}, {1, 0}, {2, 1}, {3, 1}}));
}

}  // namespace
}  // namespace Tintora
