#pragma once

// Small pictures to draw in tests, and a way to read back what was drawn.

#include <string>

#include "platform/graphics/Image.h"

namespace test {

inline constexpr platform::Pixel kWhite = 0xFFFFFFFF;
inline constexpr platform::Pixel kBlack = 0xFF000000;
inline constexpr platform::Pixel kRed = 0xFFFF0000;
inline constexpr platform::Pixel kGreen = 0xFF00FF00;
inline constexpr platform::Pixel kBlue = 0xFF0000FF;

// Opaque colours that depend only on the seed.
platform::Image NoisePicture(platform::Size size, unsigned seed = 1);

// A letter a pixel, rows parted by '/': '.' white, '#' black, r, g, b, c, m and y for the pure colours, and '?' for
// anything else. Alpha does not count.
std::string Sketch(platform::PixelView pixels);
// The reverse. A blank is a transparent pixel.
platform::Image PictureFromSketch(std::string_view sketch);

// The smallest rectangle around the pixels that are not white.
platform::Rect MarkedBounds(platform::PixelView pixels);

}  // namespace test
