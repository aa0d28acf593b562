#pragma once

// Hard-edged shapes as rectangles that do not overlap, so that an inverting mode touches each pixel once.

#include <vector>

#include "Gravix/BasicTypes.h"

// The border lies inside `rect`.
std::vector<Rect> dcRectFrame(const Rect& rect, int thickness);
// The pixels whose centres lie in the oval.
std::vector<Rect> dcOval(const Rect& rect);
std::vector<Rect> dcOvalFrame(const Rect& rect, int thickness);
// What a square pen covers when its top left corner moves from one point to the other.
std::vector<Rect> dcLine(Point from, Point to, int penSize);
