#pragma once

#include <array>
#include <vector>

#include "Gravix/flash/records/shape.h"

namespace swf {

using contour = std::vector<point>;

// `count` points, 2 or more, along a quadratic curve, from its start to its end.
contour flattenQuadratic(const std::array<point, 3>& curve, int count = 8);

// Joins the edges of one fill, which a shape has in any order and direction, into contours.
class fillPath {
public:
    void moveTo(point to);
    void lineTo(point to);
    // Lines along the quadratic curve from the current point, in `steps` points from 2 to 8 (8 for any other count).
    void curveTo(point from, point control, point anchor, int steps = 8);

    // None repeats its first point at its end. Edges that close nothing are left out.
    std::vector<contour> closedContours() const;

private:
    std::vector<contour> mPieces;
};

// One thing to paint: the inside of contours by the even-odd rule, or a line along each of them.
struct paintItem {
    const fillStyle* fill = nullptr;
    const lineStyle* line = nullptr;
    std::vector<contour> contours;
};

// In painting order: for each set of styles, its fills from the last to the first, then its lines. Styles that the
// tables lack are skipped. The items point into `outline`.
std::vector<paintItem> collectPaintItems(const shape& outline);
// Every edge, styled or not.
std::vector<contour> collectOutline(const shape& outline);

}  // namespace swf
