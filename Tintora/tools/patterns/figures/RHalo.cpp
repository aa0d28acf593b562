/*
 * A press picks four colours, and each step fills four triangles from the sides of a fixed square
 * to the pointer.
 */
#include "Tintora/tools/patterns/figures/RHalo.h"

#include <algorithm>
#include <cstdlib>

#include "Gravix/graphics/dcScopes.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

using platform::PointF;

// Side n runs from corner n of the square to the next, clockwise.
enum Side { kTop, kRight, kBottom, kLeft, kSideCount };

// Equal distances count as sideways, so a press without a drag faces right.
Side FacingSide(Point drag) {
    if (std::abs(drag.x) < std::abs(drag.y)) return drag.y < 0 ? kTop : kBottom;
    return drag.x >= 0 ? kRight : kLeft;
}

}  // namespace

void RHalo::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RDragFigure::MouseDown(point, dirty, settings);
    // Chosen once a press and before the first paint, so the faces keep their colours during the
    // drag.
    std::ranges::generate(mSideColors, [this] { return Random().Colour(); });
    PaintAt(point.x, point.y, dirty);
}

Rect RHalo::DrawFigure(Point point) {
    const Rect square = Rect::At(mAnchor, {}).Inset(-mSize, -mSize);
    const Point corners[] = {
        square.TopLeft(), {square.right, square.top}, square.BottomRight(), {square.left, square.bottom}};
    const int facing = FacingSide(point - mAnchor);
    // Flipping bits of the side number finds the others: right is 1, its neighbours are 0 and 2,
    // and the far side is 3.
    if (const dcCanvasScope canvas; canvas) {
        // The facing side, its two neighbours, and the far side on top.
        for (const int side : {facing, facing ^ 1, facing ^ 3, facing ^ 2}) {
            const PointF face[] = {PointF::From(corners[side]), PointF::From(corners[(side + 1) % kSideCount]),
                                   PointF::From(point)};
            canvas->Fill(platform::Path().AddPolygon(face), mSideColors[side].pixel());
        }
    }
    // The tip may lie outside the square and must be erased with it.
    return square.Union(Rect::At(point, {1, 1}));
}

}  // namespace Tintora
