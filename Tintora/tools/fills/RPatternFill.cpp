/*
 * Loads the pattern once for each fill and covers the box with a grid of tiles shifted by the
 * distance dragged since the press. A subclass changes only how one tile is drawn.
 */
#include "Tintora/tools/fills/RPatternFill.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"

namespace Tintora {
namespace {

// The last grid line at or before `edge`.
int GridLineBefore(int edge, int origin, int spacing) {
    // The second remainder handles edges before the origin: edge 10, origin 25 and spacing 8 give
    // -7, then 1, so the line is at 9.
    return edge - ((edge - origin) % spacing + spacing) % spacing;
}

}  // namespace

void RPatternFill::PrepareSource(Point press, const Rect& /*box*/) {
    mAnchor = press;
    mPattern = LoadBitmapResource(mPatternID);
}

void RPatternFill::RenderSource(Point pointer, const Rect& box) {
    const Size tile = dcGetBitmapSize(mPattern);
    // A zero spacing would divide by zero in GridLineBefore.
    if (tile.IsEmpty()) return;
    const Point origin = pointer - mAnchor;
    for (int y = GridLineBefore(box.top, origin.y, tile.height); y < box.bottom; y += tile.height)
        for (int x = GridLineBefore(box.left, origin.x, tile.width); x < box.right; x += tile.width) DrawTile({x, y});
}

void RPatternFill::DrawTile(Point at) {
    (void)dcDrawBitmap(mPattern, at.x, at.y, dcMode::kDitherCopy);
}

}  // namespace Tintora
