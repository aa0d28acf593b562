/*
 * Draws round-ended pen lines through a canvas on the current port and works out which pixels they
 * can touch, so that callers can gather a dirty region.
 */
#include "Tintora/tools/framework/PenLine.h"

#include <cmath>

#include "Gravix/graphics/dcScopes.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {

void DrawPenLine(Point from, Point to, const dcPenState& pen) {
    DrawPenLineF(platform::PointF::From(from), platform::PointF::From(to), pen);
}

Rect PenLineBounds(Point from, Point to, const dcPenState& pen) {
    // The smoothed edge reaches into the pixels beside the pen's width.
    const int reach = pen.size + 1;
    // Negative insets grow the rectangle: a pen of size 4 adds 5 on each side.
    return Rect::Between(from, to).Inset(-reach, -reach);
}

void DrawPenLine(Point from, Point to, const dcPenState& pen, dcRegion& dirty) {
    DrawPenLine(from, to, pen);
    dcRegionBoundsUnionRect(dirty, PenLineBounds(from, to, pen));
}

void DrawPenLineF(platform::PointF from, platform::PointF to, const dcPenState& pen) {
    const dcCanvasScope canvas;
    // Without a canvas nothing is drawn, and the caller is not told.
    if (canvas) canvas->StrokeLine(from, to, pen.color.resolve().pixel(), platform::StrokeStyle::Round(pen.size));
}

Point PointOnCircle(Point center, int radius, double angle) {
    // The casts cut toward zero and do not round, so 42.9 becomes 42 and -2.9 becomes -2.
    return {static_cast<int>(center.x + radius * std::cos(angle)),
            static_cast<int>(center.y + radius * std::sin(angle))};
}

}  // namespace Tintora
