#pragma once

#include "Gravix/flash/rendering/fillPath.h"
#include "platform/graphics/Path.h"

namespace swf {

// Three corners for each triangle.
using triangleList = std::vector<platform::PointF>;

// The inside of the contours by the even-odd rule, without the points that bend them by less than a tenth of a pixel;
// empty when they cannot be cut up. Needs OpenGL to be loaded.
triangleList tessellate(const std::vector<contour>& contours);
// The contour without the points that stray by less than a tenth of a pixel from the line between their neighbours.
contour simplified(const contour& points);
// A rectangle along each piece of each line.
triangleList widen(const std::vector<contour>& lines, int width);

}  // namespace swf
