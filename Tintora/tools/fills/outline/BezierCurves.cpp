/*
 * Turns each traced contour into a closed path that runs from the middle of one edge to the middle
 * of the next, and bends around a corner only if both halves beside it are short.
 */
#include "Tintora/tools/fills/outline/BezierCurves.h"

#include <cmath>

namespace Tintora {
namespace {

using platform::PointF;

constexpr double kLongestRoundedHalfEdge = 5;
// How far the control points go towards the corner. Entry (2, 0), corner (4, 0) and exit (4, 3)
// give (3.1, 0) and (4, 1.35).
constexpr double kControlReach = 0.55;

PointF Towards(PointF from, PointF to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

bool IsNear(PointF a, PointF b) {
    return std::hypot(a.x - b.x, a.y - b.y) <= kLongestRoundedHalfEdge;
}

// From the middle of each edge to the middle of the next.
void AddCurve(platform::Path& path, const Contour& contour) {
    // A contour repeats its first point at the end, so its last real corner is the one before
    // that.
    PointF entry = Towards(contour.end()[-2], contour.front(), 0.5);
    path.MoveTo(entry);
    for (std::size_t i = 0; i + 1 < contour.size(); ++i) {
        const PointF corner = contour[i];
        const PointF exit = Towards(corner, contour[i + 1], 0.5);
        if (IsNear(corner, entry) && IsNear(corner, exit))
            path.CurveTo(Towards(entry, corner, kControlReach), Towards(exit, corner, kControlReach), exit);
        else
            path.LineTo(corner).LineTo(exit);
        entry = exit;
    }
    path.Close();
}

}  // namespace

platform::Path BezierCurves::MakePath() const {
    platform::Path path;
    // Two points or fewer enclose nothing, and AddCurve reads the last but one.
    for (const Contour& contour : GetContours())
        if (contour.size() > 2) AddCurve(path, contour);
    return path;
}

}  // namespace Tintora
