// Smooth lines with round ends, in a pen's colour and size, drawn into the current port inside its clip.
#pragma once

#include "Gravix/graphics/dcTypes.h"
#include "platform/graphics/Path.h"

namespace Tintora {

void DrawPenLine(Point from, Point to, const dcPenState& pen);
void DrawPenLineF(platform::PointF from, platform::PointF to, const dcPenState& pen);

}  // namespace Tintora
