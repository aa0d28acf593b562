/*
 * Draws a line from the anchor to the pointer, wiping the previous drag's line first.
 */
#include "Tintora/tools/shapes/RLine.h"

#include <algorithm>
#include <cstdlib>

namespace Tintora {

Point RLine::Snap(Point delta) {
    const int width = std::abs(delta.x);
    const int height = std::abs(delta.y);
    // This also catches a zero delta, which would divide by zero below.
    if (width == height) return delta;
    const int shorter = std::min(width, height);
    // A shorter side up to about half the longer one snaps to the axis: {10, 4} gives 2 <= 4 and
    // so {10, 0}, while {10, 8} gives 12 > 8 and so {8, 8}.
    if (2 * (shorter * shorter / std::max(width, height)) <= shorter)
        return width > height ? Point{delta.x, 0} : Point{0, delta.y};
    return {delta.x > 0 ? shorter : -shorter, delta.y > 0 ? shorter : -shorter};
}

void RLine::MouseDrag(Point point, dcRegion& dirty) {
    const dcClipScope clip(mClipRegion);
    EraseRubberBand(dirty);
    if (Keys().shift) point = mAnchor + Snap(point - mAnchor);
    if (DrawsWithPen())
        RenderShape(point);
    else
        DrawSegment(mAnchor, point, dirty, false);
    MarkRubberBand(Rect::Between(mAnchor, point), dirty);
}

void RLine::AddShapePath(platform::Path& path, Point point) {
    path.MoveTo(platform::PointF::From(mAnchor)).LineTo(platform::PointF::From(point));
}

}  // namespace Tintora
