/*
 * Checks where a dragged frame corner may end up and how play settings share one 32-bit word.
 */
#include "Tintora/easel/frames/FrameGeometry.h"

#include <gtest/gtest.h>

#include "Tintora/document/objects/PlaySettings.h"

namespace Tintora {
namespace {

TEST(FrameGeometry, ADraggedCornerKeepsToItsLimits) {
    using enum FrameCorner;
    // The frame is 200 x 100. Past the opposite corner, the smallest size of 30 x 10 stops the
    // drag at 300 - 30 = 270 and 200 - 10 = 190. In proportion, 50 more in height makes 150, so
    // the width becomes 300.
    constexpr Rect kWide{100, 100, 300, 200};
    const struct {
        const char* what;
        Rect bounds;
        FrameCorner corner;
        Point by;
        bool proportional;
        Rect expected;
    } cases[] = {
        {"past the opposite corner", kWide, kTopLeft, {900, 900}, false, {270, 190, 300, 200}},
        {"off the canvas", kWide, kBottomLeft, {-900, 900}, false, {0, 100, 300, 400}},
        {"in proportion", kWide, kBottomRight, {3, 50}, true, {100, 100, 400, 250}},
        {"along the other diagonal", kWide, kTopRight, {0, -20}, true, {100, 80, 340, 200}},
        {"in proportion up to the edge", kWide, kBottomRight, {0, 900}, true, {100, 100, 600, 350}},
        {"no height to be in proportion to", {100, 100, 300, 100}, kBottomRight, {10, 50}, true, {100, 100, 310, 150}},
        {"some of it stays on the canvas", {-80, 0, 100, 50}, kBottomRight, {-900, 0}, false, {-80, 0, 30, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DragCorner(c.bounds, c.corner, c.by, {0, 0, 600, 400}, {30, 10}, c.proportional), c.expected)
            << c.what;
}

TEST(PlaySettings, ArePackedIntoOneWord) {
    // 300 shifted by 21, 200 by 10, 2 by 8 and 90 in the low eight bits give this word.
    EXPECT_EQ((PlaySettings{{300, 200}, 2, 90}.Pack()), 0x2583225AU);
    EXPECT_EQ(PlaySettings::Unpack(0x2583225A).Pack(), 0x2583225AU);
    // Rotation keeps eight bits: 300 - 256 = 44.
    EXPECT_EQ((PlaySettings{.rotation = 300}.Pack()), 44U);
}

}  // namespace
}  // namespace Tintora
