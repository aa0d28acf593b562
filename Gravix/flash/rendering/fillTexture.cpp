/*
 * Draws gradients into small pictures. The ramp has one pixel for each ratio from 0 to 255, and
 * the radial picture looks its pixels up in that ramp by their distance from the centre. Both need
 * at least one stop.
 */
#include "Gravix/flash/rendering/fillTexture.h"

#include <cmath>

namespace swf {
namespace {

constexpr int kRampLength = 256;
constexpr int kRadius = 64;

Pixel colorAt(const gradient& stops, int ratio) {
    const auto to = std::ranges::find_if(stops, [&](gradientStop stop) { return stop.ratio > ratio; });
    if (to == stops.begin()) return to->color.pixel();
    const gradientStop from = *(to - 1);
    if (to == stops.end()) return from.color.pixel();
    const auto mix = [&](std::uint8_t color::*channel) {
        // The stop before is at most at the ratio and the next one above it, so the divisor is
        // never 0. Between 0 at ratio 0 and 200 at ratio 100, ratio 25 gives 50.
        const int start = from.color.*channel;
        return start + (to->color.*channel - start) * (ratio - from.ratio) / (to->ratio - from.ratio);
    };
    return MakePixel(mix(&color::red), mix(&color::green), mix(&color::blue));
}

}  // namespace

platform::Image gradientRamp(const gradient& stops) {
    platform::Image ramp({kRampLength, 1});
    for (int ratio = 0; ratio < kRampLength; ++ratio) ramp.View().At(ratio, 0) = WithAlpha(colorAt(stops, ratio), 255);
    return ramp;
}

platform::Image radialGradientImage(const gradient& stops) {
    const platform::Image ramp = gradientRamp(stops);
    platform::Image image({2 * kRadius, 2 * kRadius});
    for (int y = 0; y < 2 * kRadius; ++y)
        for (int x = 0; x < 2 * kRadius; ++x) {
            // Distance 32 gives ratio 128. The corners lie beyond 255 and take the last colour.
            const int ratio = static_cast<int>(std::hypot(x - kRadius, y - kRadius) * kRampLength / kRadius);
            image.View().At(x, y) = ramp.View().At(std::min(ratio, kRampLength - 1), 0);
        }
    return image;
}

}  // namespace swf
