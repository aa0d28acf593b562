// Arithmetic that whole-picture effects do for every pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Gravix/BasicTypes.h"

// `amount` runs from 0, which gives `from`, to 256, which gives `to`.
constexpr Pixel MixPixels(Pixel from, Pixel to, unsigned amount) {
    constexpr Pixel kLanes = 0x00FF00FF;
    const unsigned rest = 256 - amount;
    const Pixel low = ((from & kLanes) * rest + (to & kLanes) * amount) >> 8;
    const Pixel high = (from >> 8 & kLanes) * rest + (to >> 8 & kLanes) * amount;
    return (low & kLanes) | (high & ~kLanes);
}

// atan2, to a few millionths of a radian and several times as fast.
inline float FastAtan2(float y, float x) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const float across = std::abs(x);
    const float down = std::abs(y);
    const float t = std::min(across, down) / std::max({across, down, 1e-20F});
    const float s = t * t;
    float angle = t * (0.99997726F + s * (-0.33262347F +
                                          s * (0.19354346F + s * (-0.11643287F + s * (0.05265332F - s * 0.0117212F)))));
    if (down > across) angle = kPi / 2 - angle;
    if (x < 0) angle = kPi - angle;
    return y < 0 ? -angle : angle;
}
