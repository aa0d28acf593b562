#pragma once

#include <cstdint>

#include "Gravix/BasicTypes.h"

// How a port's logical coordinates lie on its pixels: `origin` falls on the top left corner of `deviceRect`, and
// `logicalSize`, where it is not 0, is stretched over that rectangle by a 16.16 factor.
struct dcCoordinates {
    Rect deviceRect;
    Point origin;
    Size logicalSize;

    int scaleX(int length) const { return scaled(length, factor(deviceRect.Width(), logicalSize.width)); }
    int scaleY(int length) const { return scaled(length, factor(deviceRect.Height(), logicalSize.height)); }

    Point toDevice(Point p) const {
        return deviceRect.TopLeft() + Point{scaleX(p.x - origin.x), scaleY(p.y - origin.y)};
    }
    Point toDeviceUnscaled(Point p) const { return deviceRect.TopLeft() + p - origin; }
    Rect toDevice(const Rect& r) const {
        const Point start = toDevice(r.TopLeft());
        const Point end = toDevice(r.BottomRight());
        return {start.x, start.y, end.x, end.y};
    }

    Rect logicalRect() const {
        return Rect::At(origin, {logicalSize.width ? logicalSize.width : deviceRect.Width(),
                                 logicalSize.height ? logicalSize.height : deviceRect.Height()});
    }

private:
    static constexpr std::int64_t kOne = 0x10000;

    static std::int64_t factor(int device, int logical) { return logical == 0 ? kOne : device * kOne / logical; }
    static int scaled(int length, std::int64_t by) { return static_cast<int>((length * by + kOne / 2) >> 16); }
};
