/*
 * Makes a curve in two presses. The first drags out a straight line, whose end is kept in mEnd at
 * the release; the second bends that line towards the pointer. Whether mEnd is set tells the two
 * stages apart throughout.
 */
#include "Tintora/tools/shapes/RCurve.h"

#include <cmath>

#include "Tintora/Sources/Utility/Rectangles.h"
#include "Tintora/tools/shapes/Flattening.h"

namespace Tintora {

using platform::PointF;

void RCurve::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    // The second press goes on with the same shape, so it must not start a new one.
    if (!mEnd) RToolModifier::MouseDown(point, dirty, settings);
}

void RCurve::MouseDrag(Point point, dcRegion& dirty) {
    const dcClipScope clip(mClipRegion);
    EraseRubberBand(dirty);
    if (DrawsWithPen())
        RenderShape(point);
    else if (mEnd)
        DrawCurve(point, dirty);
    else
        DrawSegment(mAnchor, point, dirty, false);

    Rect shape = Rect::Between(mAnchor, point);
    // The curve stays within the triangle of anchor, pointer and end, so their rectangle holds it.
    if (mEnd) ExtendRectToPoint(shape, *mEnd);
    MarkRubberBand(shape, dirty);
}

void RCurve::DrawCurve(Point control, dcRegion& dirty) {
    const auto rounded = [](PointF p) { return Point{static_cast<int>(p.x + 0.5), static_cast<int>(p.y + 0.5)}; };
    FlattenCubic({PointF::From(mAnchor), PointF::From(control), PointF::From(control), PointF::From(*mEnd)},
                 [&](PointF from, PointF to) { DrawSegment(rounded(from), rounded(to), dirty, false); });
}

bool RCurve::EndPress(Point point, dcRegion& dirty, bool force) {
    // The first release answers false to keep the shape open, unless force ends it at once.
    if (!mEnd && !force) {
        mEnd = point;
        return false;
    }
    mEnd.reset();
    return RToolModifier::MouseUp(point, dirty);
}

void RCurve::AddShapePath(platform::Path& path, Point point) {
    path.MoveTo(PointF::From(mAnchor));
    if (!mEnd) {
        path.LineTo(PointF::From(point));
        return;
    }
    // The control points lie a pixel to each side, so that the curve never has a cusp.
    const Point chord = *mEnd == mAnchor ? Point{2, 2} : *mEnd - mAnchor;
    const double length = std::hypot(chord.x, chord.y);
    const PointF side{chord.y / length, -chord.x / length};
    path.CurveTo({point.x + side.x, point.y + side.y}, {point.x - side.x, point.y - side.y}, PointF::From(*mEnd));
}

}  // namespace Tintora
