#include "Tintora/tools/patterns/figures/RDragFigure.h"

#include "Gravix/graphics/dcScopes.h"

namespace Tintora {
namespace {

// Outlines and smooth edges reach this far beyond a figure's bounds.
constexpr int kFringe = 2;

}  // namespace

void RDragFigure::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RDragTool::MouseDown(point, dirty, settings);
    PlayFeedback(ToolFeedback::kBrush);
}

void RDragFigure::PaintAt(int x, int y, dcRegion& dirty) {
    const dcClipScope clip(mClipRegion);
    EraseRubberBand(dirty);
    mDragRect = DrawFigure({x, y}).Inset(-kFringe, -kFringe);
    dcRegionBoundsUnionRect(dirty, mDragRect);
}

}  // namespace Tintora
