/*
 * Draws the outline one clipped segment at a time and adds what it touched to the dirty region.
 */
#include "Tintora/tools/cut/RMarchingAnts.h"

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/PenLine.h"

namespace Tintora {

void RMarchingAnts::DrawSegment(Point from, Point to, dcRegion& dirty, bool /*selectPort*/) {
    const dcClipScope clip(mClipRegion);
    DrawPenLineF({from.x + 0.5, from.y + 0.5}, {to.x + 0.5, to.y + 0.5}, mPen);
    const Rect span = Rect::Between(from, to);
    // From x 3 to 7 this reports 2 up to 9.
    dcRegionBoundsUnionRect(dirty, {span.left - 1, span.top - 1, span.right + 2, span.bottom + 2});
    MoveBrushTo(to);
}

}  // namespace Tintora
