/*
 * PaintAt erases the last figure before it draws the next, then keeps the new widened bounds, so
 * that the next step can take back outlines and smooth edges too.
 */
#include "Tintora/tools/patterns/figures/RDragFigure.h"

#include "Gravix/graphics/dcScopes.h"

namespace Tintora {
void RDragFigure::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RDragTool::MouseDown(point, dirty, settings);
    PlayFeedback(ToolFeedback::kBrush);
}

void RDragFigure::PaintAt(int x, int y, dcRegion& dirty) {
    const dcClipScope clip(mClipRegion);
    EraseRubberBand(dirty);
    mDragRect = AroundFigure(DrawFigure({x, y}));
    dcRegionBoundsUnionRect(dirty, mDragRect);
}

}  // namespace Tintora
