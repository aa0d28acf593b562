/*
 * Builds a polygon over several presses, with mMouseIsDown staying set from the first corner until
 * Finish. A press adds a corner, a drag step shows the edge to the pointer, and a release inside
 * the canvas leaves the shape open. Finish either draws the closing edge or puts back the picture
 * saved before the first corner.
 */
#include "Tintora/tools/shapes/ROPoly.h"

#include <cstdlib>

#include "Tintora/Sources/Utility/Rectangles.h"

namespace Tintora {

ToolResult ROPoly::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RToolModifier::ActivateInRegion(port, region);
    mPolygon.SetPort(port, mClipBounds);
    mPolygonBackup.Attach(port, region.bounds());
    return result;
}

void ROPoly::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    if (!mMouseIsDown) {
        mPolygonBackup.Save(mClipBounds);
        RToolModifier::MouseDown(point, dirty, settings);
        mPolygon.Clear();
        mPolygon.AddPoint(point);
        return;
    }
    // Later corners skip the base press, so the other settings of the first corner stay in force
    // and just the modifier keys are renewed.
    mSettings.modifiers = settings.modifiers;
    if (IsNearStart(point)) return Finish(dirty, false);
    MouseDrag(point, dirty);
    mPolygon.AddPoint(point);
    if (mIncremental) Save(mDragRect);
}

void ROPoly::MouseDrag(Point point, dcRegion& dirty) {
    // The press that closes the polygon is still polled until its release.
    if (!mMouseIsDown || mPolygon.GetCount() == 0) return;
    const dcClipScope clip(mClipRegion);
    EraseRubberBand(dirty);

    // The pointer counts as a corner while the step is drawn. The span looks into the polygon, so
    // it is taken after the append and done with before RemoveLast.
    const bool appended = mPolygon.AppendPoint(point);
    const std::span<const Point> points = GetPointsToDraw();
    if (DrawsWithPen()) {
        MoveBrushTo(point);
        RenderShape(point);
    } else {
        for (std::size_t i = 1; i < points.size(); ++i)
            RToolModifier::DrawSegment(points[i - 1], points[i], dirty, false);
    }
    Rect shape = Rect::At(points.front(), {});
    for (const Point corner : points) ExtendRectToPoint(shape, corner);
    MarkRubberBand(shape, dirty);
    if (appended) mPolygon.RemoveLast();
}

std::span<const Point> ROPoly::GetPointsToDraw() const {
    // With corners A and B and the pointer P this gives B and P; with A alone it gives A and P.
    return mIncremental && mPolygon.GetCount() > 2 ? mPolygon.GetPoints().last(2) : mPolygon.GetPoints();
}

void ROPoly::AddShapePath(platform::Path& path, Point /*point*/) {
    const std::span<const Point> points = GetPointsToDraw();
    path.MoveTo(platform::PointF::From(points.front()));
    for (const Point corner : points.subspan(1)) path.LineTo(platform::PointF::From(corner));
}

bool ROPoly::IsNearStart(Point point) const {
    constexpr int kReach = 9;
    const Point distance = point - mPolygon.GetPoint(0);
    return std::abs(distance.x) <= kReach && std::abs(distance.y) <= kReach;
}

bool ROPoly::EndPress(Point point, dcRegion& dirty, bool abort) {
    if (!mMouseIsDown) return true;
    if (!abort && mClipBounds.Contains(point)) return false;
    // Two corners enclose nothing, so their line is taken back.
    Finish(dirty, abort || mPolygon.GetCount() <= 2);
    return true;
}

void ROPoly::Finish(dcRegion& dirty, bool abort) {
    const Rect area = mPolygon.GetBounds().Inset(-mScaledSizeCeil, -mScaledSizeCeil).Union(mDragRect);
    dcRegionBoundsUnionRect(dirty, area);
    const Point start = mPolygon.GetPoint(0);
    if (abort) {
        mPolygonBackup.Restore(area);
        RTool::MouseUp(start, dirty);
        if (mInnerTool) mInnerTool->RTool::MouseUp(start, dirty);
    } else {
        // This must come before the base release, as MouseDrag draws nothing once mMouseIsDown is
        // off.
        MouseDrag(start, dirty);
        RToolModifier::MouseUp(start, dirty);
    }
}

}  // namespace Tintora
