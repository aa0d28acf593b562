/*
 * Draws a stroke as round-ended lines between pointer positions, and a filled circle when the
 * press is released where it began. Both work on mWorkPort within the clip region, and leave the
 * picture untouched if there is no canvas.
 */
#include "Tintora/tools/pencils/RCircle.h"

#include <algorithm>

#include "Gravix/graphics/dcGraphics.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {

using platform::PointF;

void RCircle::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    mPressPoint = point;
    mPen.color = mSettings.colour;

    const int side = static_cast<int>(mScaledSize);
    // Size 2 gives 0, raised to 1; size 6 gives 2; size 20 gives 6, cut to 3.
    mSegmentStep = std::clamp(side / 3, 1, 3);
    mBrushRect = Rect::At(point - Point{side / 2, side / 2}, {side, side});
    PlayFeedback(ToolFeedback::kPen);
}

void RCircle::MouseDrag(Point point, dcRegion& dirty) {
    DrawSegment(mLastPoint, point, dirty, true);
}

bool RCircle::MouseUp(Point point, dcRegion& dirty) {
    // Offsets of zero leave the brush where it is. A drag that returns to its start gets this dot
    // too.
    if (point == mPressPoint) PaintAt(0, 0, dirty);
    return RTool::MouseUp(point, dirty);
}

void RCircle::DrawSegment(Point from, Point to, dcRegion& dirty, bool /*selectPort*/) {
    const dcPortScope port(mWorkPort);
    const dcClipScope clip(mClipRegion);
    const dcCanvasScope canvas;
    if (!canvas) return;

    canvas->StrokeLine(PointF::From(from), PointF::From(to), mPen.color.pixel(),
                       platform::StrokeStyle::Round(mScaledSize));
    MoveBrushTo(from);
    // The stroke reaches only half its width past the end points, so a full width leaves room to
    // spare.
    dcRegionBoundsUnionRect(dirty, Rect::Between(from, to).Inset(-mScaledSizeCeil, -mScaledSizeCeil));
}

void RCircle::PaintAt(int dx, int dy, dcRegion& dirty) {
    constexpr double kSmallestRadius = 0.75;
    mBrushRect = mBrushRect.Offset(dx, dy);

    const dcPortScope port(mWorkPort);
    const dcClipScope clip(mClipRegion);
    const dcCanvasScope canvas;
    if (!canvas) return;

    // Keeps thin pens visible: size 1 would give 0.5 and gets 0.75.
    const double radius = std::max(mScaledSize / 2.0, kSmallestRadius);
    canvas->Fill(platform::Path().AddCircle(PointF::From(mBrushRect.Center()), radius), mPen.color.pixel());
    dcRegionBoundsUnionRect(dirty, mBrushRect.Inset(-mScaledSizeCeil, -mScaledSizeCeil));
}

}  // namespace Tintora
