// Smooth lines with round ends, in a pen's colour and size, drawn into the current port inside its clip.
#pragma once

#include "Gravix/graphics/dcTypes.h"
#include "platform/graphics/Path.h"

class dcRegion;

namespace Tintora {

void DrawPenLine(Point from, Point to, const dcPenState& pen);
// What the line covers, its smoothed edge included.
Rect PenLineBounds(Point from, Point to, const dcPenState& pen);
// Also adds that to `dirty`.
void DrawPenLine(Point from, Point to, const dcPenState& pen, dcRegion& dirty);
void DrawPenLineF(platform::PointF from, platform::PointF to, const dcPenState& pen);

// The angle is in radians, clockwise from the right.
Point PointOnCircle(Point center, int radius, double angle);

}  // namespace Tintora
