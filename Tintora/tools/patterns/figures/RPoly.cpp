/*
 * Gathers corners while the pointer is dragged and draws the polygon they make with the pointer.
 * MouseDown drops the old corners and adds the first, and MouseDrag adds another once enough time
 * has passed since the last.
 */
#include "Tintora/tools/patterns/figures/RPoly.h"

#include "Gravix/Sources/OS/sysServices.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kCornerIntervalMs = 1000;

}  // namespace

void RPoly::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    mPolygon.Clear();
    mPolygon.SetPort(mWorkPort, mClipBounds);
    mPolygon.SetStyle(1, settings.colour, settings.backColour);
    AddCorner(point);
    RDragFigure::MouseDown(point, dirty, settings);
}

void RPoly::MouseDrag(Point point, dcRegion& dirty) {
    if (sysGetMilliseconds() - mLastCornerTime > kCornerIntervalMs) AddCorner(point);
    PaintAt(point.x, point.y, dirty);
}

void RPoly::AddCorner(Point point) {
    mPolygon.AddPoint(point);
    mLastCornerTime = sysGetMilliseconds();
}

// The pointer is a corner for this one drawing only.
Rect RPoly::DrawFigure(Point point) {
    Rect bounds = mPolygon.GetBounds().Inset(-1, -1).Union(Rect::At(point, {1, 1}));
    const bool appended = mPolygon.AppendPoint(point);
    mPolygon.Draw(Keys().shift, bounds);
    // If the point was not appended, removing the last one would cost a real corner.
    if (appended) mPolygon.RemoveLast();
    return bounds;
}

}  // namespace Tintora
