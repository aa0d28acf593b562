// Finds the connected area of about one colour that a fill pours into.
#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// How much a colour may differ from the one clicked: the squared distance stays below 765 times this.
enum class FillTolerance { kStrict = 1, kNormal = 2, kLoose = 8 };

struct FillMask {
    Bytes coverage;  // A byte for each pixel of the picture: 255 inside the area, and less along its smoothed edge.
    int rowBytes = 0;
    Rect box;  // Around the area. Empty when the seed is off the picture.

    const std::uint8_t* Row(int y) const { return coverage.data() + static_cast<std::ptrdiff_t>(y) * rowBytes; }
    std::uint8_t* Row(int y) { return coverage.data() + static_cast<std::ptrdiff_t>(y) * rowBytes; }
};

FillMask SeedFillMask(PixelView picture, Point seed, FillTolerance tolerance);

}  // namespace Tintora
