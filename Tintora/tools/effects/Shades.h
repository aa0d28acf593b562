// The colour formulas that the picture effects and the effect brushes share. Every result is opaque.
#pragma once

#include "Tintora/tools/framework/Hsv.h"

namespace Tintora::shade {

constexpr Pixel Inverted(Pixel p) {
    return WithAlpha(~p, 255);
}
constexpr Pixel Gray(int level) {
    return MakePixel(level, level, level);
}
constexpr int ValueOf(Pixel p) {
    return std::max({RedOf(p), GreenOf(p), BlueOf(p)});
}
// Rises to mid-grey and falls again.
constexpr int Folded(int level) {
    return 2 * (level < 128 ? level : 255 - level);
}

constexpr Pixel HueTurned(Pixel p, int degrees) {
    Hsv color = RgbToHsv(p);
    color.hue = (color.hue + degrees) % 360;
    return HsvToRgb(color);
}
constexpr Pixel Opposite(Pixel p) {
    return HueTurned(p, 180);
}
constexpr Pixel HueShifted(Pixel p, bool backwards) {
    return HueTurned(p, backwards ? 330 : 30);
}

constexpr Pixel Posterized(Pixel p, bool fine) {
    const int step = fine ? 16 : 64;
    Hsv color = RgbToHsv(p);
    color.value = std::min((color.value + step) & -step, 255);
    return HsvToRgb(color);
}

constexpr Pixel Solarized(Pixel p) {
    Hsv color = RgbToHsv(p);
    color.value = Folded(color.value);
    return HsvToRgb(color);
}

// 127 where the picture is flat; more where it gets darker towards the bottom right.
inline int Relief(PixelView picture, int x, int y) {
    const Pixel neighbour = picture.At(x + 2 < picture.width ? x + 2 : x, std::min(y + 2, picture.height - 1));
    return std::clamp(ValueOf(picture.At(x, y)) - ValueOf(neighbour) + 127, 0, 255);
}

}  // namespace Tintora::shade
