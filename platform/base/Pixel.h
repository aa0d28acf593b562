#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/Geometry.h"

namespace platform {

// A host-order word, 0xAARRGGBB.
using Pixel = std::uint32_t;

constexpr int AlphaOf(Pixel p) {
    return static_cast<int>(p >> 24);
}
constexpr int RedOf(Pixel p) {
    return static_cast<int>(p >> 16 & 0xFF);
}
constexpr int GreenOf(Pixel p) {
    return static_cast<int>(p >> 8 & 0xFF);
}
constexpr int BlueOf(Pixel p) {
    return static_cast<int>(p & 0xFF);
}
constexpr Pixel RgbOf(Pixel p) {
    return p & 0x00FFFFFF;
}

// Each channel is 0 to 255.
constexpr Pixel MakePixel(int red, int green, int blue, int alpha = 255) {
    return static_cast<Pixel>(alpha) << 24 | static_cast<Pixel>(red) << 16 | static_cast<Pixel>(green) << 8 |
           static_cast<Pixel>(blue);
}

constexpr Pixel WithAlpha(Pixel p, int alpha) {
    return RgbOf(p) | static_cast<Pixel>(alpha) << 24;
}

// Rows of 32-bit pixels that belong to someone else. Coordinates start at 0, 0 and are not checked.
struct PixelView {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // In pixels.

    bool IsEmpty() const { return !pixels || width <= 0 || height <= 0; }
    Size GetSize() const { return {width, height}; }
    Rect Bounds() const { return {0, 0, width, height}; }
    Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    std::span<Pixel> RowSpan(int y) const { return {Row(y), static_cast<std::size_t>(width)}; }
    Pixel& At(int x, int y) const { return Row(y)[x]; }

    // The pixels of `area` that lie inside this view.
    PixelView Crop(const Rect& area) const {
        const Rect inside = area.Intersection(Bounds());
        return {Row(inside.top) + inside.left, inside.Width(), inside.Height(), stride};
    }

    void Fill(Pixel value) const {
        for (int y = 0; y < height; ++y) std::fill_n(Row(y), width, value);
    }

    // Replaces every pixel p by function(p).
    template <typename Function>
    void Transform(Function function) const {
        for (int y = 0; y < height; ++y)
            for (Pixel& p : RowSpan(y)) p = function(p);
    }
};

}  // namespace platform
