/*
 * Works out a dragged frame one axis at a time. DragCorner makes a Span for each axis, lets
 * KeepProportions adjust both lengths together if asked, and joins the fixed corner to the dragged
 * one. KeepInside only shifts and never resizes.
 */
#include "Tintora/easel/frames/FrameGeometry.h"

#include <cmath>

namespace Tintora {
namespace {

// One axis of a resize: the edge that stays, and the lengths that the frame may have from there.
struct Span {
    // Dragging the low edge of 100 to 200 by -30 fixes 200 and gives length 130, so Dragged is 70.
    // A fixed edge 20 outside its limit adds 20 to the shortest length.
    Span(int low, int high, bool dragsLow, int by, int lowLimit, int highLimit, int minimum)
        : fixed(dragsLow ? high : low),
          direction(dragsLow ? -1 : 1),
          shortest(minimum + std::max(0, dragsLow ? high - highLimit : lowLimit - low)),
          longest(std::max(shortest, dragsLow ? high - lowLimit : highLimit - low)),
          length(std::clamp(high - low + direction * by, shortest, longest)) {}

    int Dragged() const { return fixed + direction * length; }

    int fixed = 0;
    int direction = 0;
    // The declaration order matters: longest is initialised from shortest, and length from both.
    int shortest = 0;
    int longest = 0;
    int length = 0;
};

// The shorter side follows the mouse.
void KeepProportions(Span& x, Span& y, Size shape) {
    const double width = shape.width;
    const double height = shape.height;
    // For a 200 by 100 shape with y.length 150 the scale is 1.5, giving 300 by 150. The longest
    // lengths are applied last, so they win over the shortest.
    double scale = height < width ? y.length / height : x.length / width;
    scale = std::max({scale, x.shortest / width, y.shortest / height});
    scale = std::min({scale, x.longest / width, y.longest / height});
    x.length = std::max(1, static_cast<int>(std::lround(width * scale)));
    y.length = std::max(1, static_cast<int>(std::lround(height * scale)));
}

}  // namespace

Rect KeepInside(const Rect& rect, const Rect& limits) {
    // A rectangle larger than the limits ends up flush with their left or top edge.
    return rect.MovedTo({std::max(std::min(rect.left, limits.right - rect.Width()), limits.left),
                         std::max(std::min(rect.top, limits.bottom - rect.Height()), limits.top)});
}

Rect DragCorner(const Rect& bounds, FrameCorner corner, Point by, const Rect& limits, Size minimum,
                bool keepProportions) {
    if (by == Point{}) return bounds;
    const bool left = corner == FrameCorner::kTopLeft || corner == FrameCorner::kBottomLeft;
    const bool top = corner == FrameCorner::kTopLeft || corner == FrameCorner::kTopRight;
    Span x(bounds.left, bounds.right, left, by.x, limits.left, limits.right, minimum.width);
    Span y(bounds.top, bounds.bottom, top, by.y, limits.top, limits.bottom, minimum.height);
    // An empty rectangle has no proportions to keep and would mean dividing by zero.
    if (keepProportions && !bounds.IsEmpty()) KeepProportions(x, y, bounds.GetSize());
    return Rect::Between({x.fixed, y.fixed}, {x.Dragged(), y.Dragged()});
}

}  // namespace Tintora
