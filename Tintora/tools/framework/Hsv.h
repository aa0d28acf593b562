// Whole-number conversions between red, green, blue and hue, saturation, value. Inline, since they run for each pixel.
#pragma once

#include <algorithm>

#include "Gravix/BasicTypes.h"

namespace Tintora {

struct Hsv {
    int hue = 0;         // 0 to 359.
    int saturation = 0;  // 0 to 255.
    int value = 0;       // 0 to 255.

    friend constexpr bool operator==(Hsv, Hsv) = default;
};

constexpr Hsv RgbToHsv(Pixel color) {
    const int red = RedOf(color);
    const int green = GreenOf(color);
    const int blue = BlueOf(color);
    const int value = std::max({red, green, blue});
    const int spread = value - std::min({red, green, blue});
    if (spread == 0) return {0, 0, value};

    const auto turn = [spread](int difference) { return (60 * difference + spread / 2) / spread; };
    const int hue = red == value     ? turn(green - blue)
                    : green == value ? turn(blue - red) + 120
                                     : turn(red - green) + 240;
    return {hue < 0 ? hue + 360 : hue, (255 * spread + value / 2) / value, value};
}

// The result has the alpha of `original`. For a hue off the circle it is `original` altogether.
constexpr Pixel HsvToRgb(Hsv color, Pixel original = MakePixel(0, 0, 0)) {
    const int high = color.value & 0xFF;  // A value above 255 wraps around in each channel.
    const int floor = ((255 - color.saturation) * color.value + 127) / 255;
    const int low = floor & 0xFF;
    const int degrees = color.hue % 60;
    const int up = ((degrees * (color.value - floor) + 30) / 60 + floor) & 0xFF;
    const int down = (((60 - degrees) * (color.value - floor) + 30) / 60 + floor) & 0xFF;
    const int alpha = AlphaOf(original);
    switch (color.hue / 60) {
        case 0:
            return MakePixel(high, up, low, alpha);
        case 1:
            return MakePixel(down, high, low, alpha);
        case 2:
            return MakePixel(low, high, up, alpha);
        case 3:
            return MakePixel(low, down, high, alpha);
        case 4:
            return MakePixel(up, low, high, alpha);
        case 5:
            return MakePixel(high, low, down, alpha);
        default:
            return original;
    }
}

}  // namespace Tintora
