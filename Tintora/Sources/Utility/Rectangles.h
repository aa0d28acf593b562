#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

constexpr Rect GetEmptyRect() {
    return {};
}

constexpr void CenterRectOnPoint(Rect& rect, Point center) {
    rect = rect.MovedTo({center.x - rect.Width() / 2, center.y - rect.Height() / 2});
}

// Moves the nearer edges out to the point, which so ends up on the right or bottom edge, not inside it.
constexpr void ExtendRectToPoint(Rect& rect, Point point) {
    if (point.x < rect.left)
        rect.left = point.x;
    else if (point.x > rect.right)
        rect.right = point.x;
    if (point.y < rect.top)
        rect.top = point.y;
    else if (point.y > rect.bottom)
        rect.bottom = point.y;
}

}  // namespace Tintora
