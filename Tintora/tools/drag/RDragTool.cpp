/*
 * Runs the cycle of a rubber band: the press backs up the picture, then a step can restore the old
 * rectangle and note the new one.
 */
#include "Tintora/tools/drag/RDragTool.h"

namespace Tintora {

ToolResult RDragTool::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RTool::ActivateInRegion(port, region);
    return result == ToolResult::kReady ? Attach(mWorkPort, region.bounds()) : result;
}

void RDragTool::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    // Saved before the base handles the press, so the backup holds none of the coming stroke.
    Save(mClipBounds);
    mAnchor = point;
    RTool::MouseDown(point, dirty, settings);
    mDragRect = Rect::At(point, {}).Inset(-mScaledSizeCeil, -mScaledSizeCeil).Intersection(mClipBounds);
}

void RDragTool::EraseRubberBand(dcRegion& dirty) {
    Restore(mDragRect);
    dcRegionBoundsUnionRect(dirty, mDragRect);
}

void RDragTool::MarkRubberBand(const Rect& shape, dcRegion& dirty) {
    mDragRect = shape.Inset(-mScaledSizeCeil, -mScaledSizeCeil);
    dcRegionBoundsUnionRect(dirty, mDragRect);
}

}  // namespace Tintora
