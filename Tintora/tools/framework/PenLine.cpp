#include "Tintora/tools/framework/PenLine.h"

#include "Gravix/graphics/dcScopes.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {

void DrawPenLine(Point from, Point to, const dcPenState& pen) {
    DrawPenLineF(platform::PointF::From(from), platform::PointF::From(to), pen);
}

void DrawPenLineF(platform::PointF from, platform::PointF to, const dcPenState& pen) {
    const dcCanvasScope canvas;
    if (canvas) canvas->StrokeLine(from, to, pen.color.resolve().pixel(), platform::StrokeStyle::Round(pen.size));
}

}  // namespace Tintora
