#include "Gravix/graphics/ports/dcShapes.h"

#include <climits>
#include <cmath>
#include <span>

namespace {

// No port is larger, and the limit keeps a wild coordinate from costing much.
constexpr int kCoordinateLimit = 32767;

int limited(int coordinate) {
    return std::clamp(coordinate, -kCoordinateLimit, kCoordinateLimit);
}

Rect ovalRow(const Rect& oval, int y) {
    if (oval.IsEmpty() || y < oval.top || y >= oval.bottom) return {};
    const double height = (2.0 * (y - oval.top) + 1) / oval.Height() - 1;
    const double halfWidth = oval.Width() / 2.0;
    // The narrowest rows of a thin oval keep their middle pixel.
    const int inset = std::min(static_cast<int>(std::lround(halfWidth * (1 - std::sqrt(1 - height * height)))),
                               (oval.Width() - 1) / 2);
    return {oval.left + inset, y, oval.right - inset, y + 1};
}

std::vector<Rect> ovalRing(const Rect& outer, const Rect& inner) {
    std::vector<Rect> spans;
    for (int y = std::max(outer.top, 0); y < limited(outer.bottom); ++y) {
        const Rect row = ovalRow(outer, y);
        // The border of a row reaches in as far as its neighbours begin, so that a thin ring has no gaps.
        const Rect hole = ovalRow(inner, y)
                              .Intersection(row.Inset(1, 0))
                              .Intersection(ovalRow(outer, y - 1).Offset(0, 1))
                              .Intersection(ovalRow(outer, y + 1).Offset(0, -1));
        if (hole.IsEmpty())
            spans.push_back(row);
        else
            spans.insert(spans.end(), {{row.left, y, hole.left, y + 1}, {hole.right, y, row.right, y + 1}});
    }
    return spans;
}

}  // namespace

std::vector<Rect> dcRectFrame(const Rect& rect, int thickness) {
    const Rect hole = rect.Inset(thickness, thickness);
    if (hole.IsEmpty()) return {rect};
    return {{rect.left, rect.top, rect.right, hole.top},
            {rect.left, hole.top, hole.left, hole.bottom},
            {hole.right, hole.top, rect.right, hole.bottom},
            {rect.left, hole.bottom, rect.right, rect.bottom}};
}

std::vector<Rect> dcOval(const Rect& rect) {
    return ovalRing(rect, {});
}

std::vector<Rect> dcOvalFrame(const Rect& rect, int thickness) {
    return ovalRing(rect, rect.Inset(thickness, thickness));
}

std::vector<Rect> dcLine(Point from, Point to, int penSize) {
    from = {limited(from.x), limited(from.y)};
    to = {limited(to.x), limited(to.y)};
    penSize = limited(penSize);
    // Always the same way, so that drawing a line backwards in an inverting mode takes it away.
    if (to.y < from.y) std::swap(from, to);

    const Point delta = to - from;
    std::vector<Rect> rows;
    for (int y = from.y; y < to.y + penSize; ++y) rows.push_back({INT_MAX, y, INT_MIN, y + 1});

    const int steps = std::max({std::abs(delta.x), delta.y, 1});
    for (int step = 0; step <= steps; ++step) {
        const double along = static_cast<double>(step) / steps;
        const int x = from.x + static_cast<int>(std::lround(delta.x * along));
        for (Rect& row : std::span(rows).subspan(std::lround(delta.y * along), penSize)) {
            row.left = std::min(row.left, x);
            row.right = std::max(row.right, x + penSize);
        }
    }
    return rows;
}
