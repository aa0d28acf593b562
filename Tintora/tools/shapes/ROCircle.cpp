/*
 * Draws an ellipse in the box between the anchor and the pointer. Each MouseDrag wipes the last
 * shape, stores the box in mStrokeBounds and redraws, with a pen as one path and with a brush as
 * short segments. Both ways take their curves from GetQuarters, so mStrokeBounds must be set
 * before either runs.
 */
#include "Tintora/tools/shapes/ROCircle.h"

namespace Tintora {

using platform::PointF;

void ROCircle::MouseDrag(Point point, dcRegion& dirty) {
    const dcClipScope clip(mClipRegion);
    EraseRubberBand(dirty);
    point = ConstrainToSquare(point);
    mStrokeBounds = Rect::Between(mAnchor, point);
    if (DrawsWithPen()) {
        RenderShape(point);
    } else {
        const auto whole = [](PointF p) { return Point{static_cast<int>(p.x), static_cast<int>(p.y)}; };
        for (const Cubic& quarter : GetQuarters())
            FlattenCubic(quarter, [&](PointF from, PointF to) { DrawSegment(whole(from), whole(to), dirty, false); });
    }
    MarkRubberBand(WidenToHalfBrush(mStrokeBounds), dirty);
}

void ROCircle::AddShapePath(platform::Path& path, Point /*point*/) {
    const std::array<Cubic, 4> quarters = GetQuarters();
    // Each quarter starts where the one before ended, and the last ends where the first began, so
    // one MoveTo is enough.
    path.MoveTo(quarters[0][0]);
    for (const Cubic& quarter : quarters) path.CurveTo(quarter[1], quarter[2], quarter[3]);
}

// Control points at half a semi-axis keep the outline a little inside a true ellipse, as a hand would draw it.
std::array<Cubic, 4> ROCircle::GetQuarters() const {
    const auto [l, t, r, b] = WidenToHalfBrush(mStrokeBounds);
    const int cx = (l + r) / 2;
    const int cy = (t + b) / 2;
    // In a box from 0 to 80, cx is 40 and qx 20, so the top handles sit at 20 and 60.
    const int qx = (r - l) / 4;
    const int qy = (b - t) / 4;
    const auto at = [](int x, int y) { return PointF::From({x, y}); };
    return {Cubic{at(cx, t), at(cx + qx, t), at(r, cy - qy), at(r, cy)},
            Cubic{at(r, cy), at(r, cy + qy), at(cx + qx, b), at(cx, b)},
            Cubic{at(cx, b), at(cx - qx, b), at(l, cy + qy), at(l, cy)},
            Cubic{at(l, cy), at(l, cy - qy), at(cx - qx, t), at(cx, t)}};
}

}  // namespace Tintora
