/*
 * Draws the box between mAnchor and mCorner; each drag wipes the last one before drawing the next.
 */
#include "Tintora/tools/shapes/ROSquare.h"

namespace Tintora {

void ROSquare::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    // Starts at the press, so nothing that runs before the first drag sees the corner of the last
    // stroke.
    mCorner = point;
    PressWithCross(point, dirty, settings);
}

void ROSquare::MouseDrag(Point point, dcRegion& dirty) {
    const dcClipScope clip(mClipRegion);
    EraseRubberBand(dirty);
    mCorner = ConstrainToSquare(point);
    if (DrawsWithPen()) {
        RenderShape(mCorner);
    } else {
        const Point corners[] = {mAnchor, {mAnchor.x, mCorner.y}, mCorner, {mCorner.x, mAnchor.y}, mAnchor};
        for (int i = 0; i < 4; ++i) DrawSegment(corners[i], corners[i + 1], dirty, false);
    }
    // The half brush by which a thin shape is widened leaves no room for its smoothed edge.
    MarkRubberBand(Rect::Between(mAnchor, mCorner).Inset(-1, -1), dirty);
}

void ROSquare::AddShapePath(platform::Path& path, Point point) {
    const Rect box = WidenToHalfBrush({mAnchor.x, mAnchor.y, point.x, point.y});
    // A drag from {50, 50} to {20, 30} arrives with its sides swapped; Between puts them in order
    // for the path.
    path.AddRect(platform::RectF::From(Rect::Between(box.TopLeft(), box.BottomRight())));
}

}  // namespace Tintora
