#pragma once

#include "Gravix/flash/rendering/fillPath.h"
#include "platform/graphics/Path.h"

namespace swf {

// Three corners for each triangle.
using triangleList = std::vector<platform::PointF>;

// The inside of the contours by the even-odd rule; empty when they cannot be cut up. Needs OpenGL to be loaded.
triangleList tessellate(const std::vector<contour>& contours);
// A rectangle along each piece of each line.
triangleList widen(const std::vector<contour>& lines, int width);

}  // namespace swf
