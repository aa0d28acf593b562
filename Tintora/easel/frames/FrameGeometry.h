// The arithmetic of dragging a frame.
#pragma once

#include "Tintora/easel/frames/FrameArt.h"

namespace Tintora {

// Shifts the rectangle until it lies inside the limits.
Rect KeepInside(const Rect& rect, const Rect& limits);

// The rectangle after one corner has been dragged `by` that much. The corner stays inside `limits`, and at least
// `minimum` of the frame stays inside them too. The opposite corner does not move.
Rect DragCorner(const Rect& bounds, FrameCorner corner, Point by, const Rect& limits, Size minimum,
                bool keepProportions);

}  // namespace Tintora
