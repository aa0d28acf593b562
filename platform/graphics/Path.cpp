/*
 * Appends ready-made figures to a Path, built from its moves, lines and curves. Circles pass
 * through ovals, and ovals and rounded rectangles share one routine that joins four quarter arcs
 * with separate horizontal and vertical radii.
 */
#include "platform/graphics/Path.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How far towards the corner the control points of a quarter circle lie.
constexpr double kArcControl = 0.5522847498;

// Draws the straight edge up to `from` as well as the arc, so successive calls need no lines
// between them. From (90, 0) with the corner (100, 0), the first control point lies at about
// (95.5, 0).
void QuarterArc(Path& path, PointF from, PointF corner, PointF to) {
    const auto towardsCorner = [&](PointF p) {
        return PointF{std::lerp(p.x, corner.x, kArcControl), std::lerp(p.y, corner.y, kArcControl)};
    };
    path.LineTo(from).CurveTo(towardsCorner(from), towardsCorner(to), to);
}

// Expects radii of at most half the sides, or neighbouring arcs would overlap. At exactly half,
// the straight edges shrink to nothing.
Path& AddRounded(Path& path, const RectF& rect, double rx, double ry) {
    const double left = rect.x;
    const double top = rect.y;
    const double right = left + rect.width;
    const double bottom = top + rect.height;
    path.MoveTo({left + rx, top});
    QuarterArc(path, {right - rx, top}, {right, top}, {right, top + ry});
    QuarterArc(path, {right, bottom - ry}, {right, bottom}, {right - rx, bottom});
    QuarterArc(path, {left + rx, bottom}, {left, bottom}, {left, bottom - ry});
    QuarterArc(path, {left, top + ry}, {left, top}, {left + rx, top});
    return path.Close();
}

}  // namespace

Rect RectF::Enclosing() const {
    // Rect takes edges, not a width: x 1.5 and width 2 give left 1 and right 4.
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), static_cast<int>(std::ceil(x + width)),
            static_cast<int>(std::ceil(y + height))};
}

Path& Path::AddRect(const RectF& rect) {
    const double right = rect.x + rect.width;
    const double bottom = rect.y + rect.height;
    return MoveTo({rect.x, rect.y}).LineTo({right, rect.y}).LineTo({right, bottom}).LineTo({rect.x, bottom}).Close();
}

Path& Path::AddRoundRect(const RectF& rect, double radius) {
    // A 100 by 20 rectangle with radius 15 gets 10, so the arcs at its short sides just meet.
    const double fitting = std::min({radius, rect.width / 2, rect.height / 2});
    return AddRounded(*this, rect, fitting, fitting);
}

Path& Path::AddOval(const RectF& bounds) {
    return AddRounded(*this, bounds, bounds.width / 2, bounds.height / 2);
}

Path& Path::AddCircle(PointF center, double radius) {
    return AddOval({center.x - radius, center.y - radius, 2 * radius, 2 * radius});
}

Path& Path::AddPolygon(std::span<const PointF> corners, bool closed) {
    // front() below needs at least one corner.
    if (corners.empty()) return *this;
    MoveTo(corners.front());
    for (const PointF corner : corners.subspan(1)) LineTo(corner);
    return closed ? Close() : *this;
}

}  // namespace platform
