#pragma once

// The small values of the Flash engine, and its status codes.

#include <array>
#include <cstdint>

#include "Gravix/BasicTypes.h"

namespace swf {

inline constexpr Status kBadBitmap = 1;
inline constexpr Status kUnreadable = 2;  // Also: more than the engine is willing to hold.
inline constexpr Status kNoSurface = 4;
inline constexpr Status kBadData = 6;
inline constexpr Status kNotFound = 7;

inline constexpr int kTwipsPerPixel = 20;
inline constexpr std::int32_t kFixedOne = 0x10000;

struct point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    // Wraps, since a file may add up any distances.
    constexpr point movedBy(point by) const {
        return {static_cast<std::int32_t>(std::int64_t{x} + by.x), static_cast<std::int32_t>(std::int64_t{y} + by.y)};
    }
    friend constexpr auto operator<=>(point, point) = default;
};

// In twips.
struct rect {
    std::int32_t xmin = 0;
    std::int32_t ymin = 0;
    std::int32_t xmax = 0;
    std::int32_t ymax = 0;

    constexpr double width() const { return static_cast<double>(xmax) - xmin; }
    constexpr double height() const { return static_cast<double>(ymax) - ymin; }
    friend constexpr bool operator==(const rect&, const rect&) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty); a to d are 16.16 fixed point.
struct matrix {
    std::int32_t a = kFixedOne;
    std::int32_t b = 0;
    std::int32_t c = 0;
    std::int32_t d = kFixedOne;
    std::int32_t tx = 0;
    std::int32_t ty = 0;

    friend constexpr bool operator==(const matrix&, const matrix&) = default;
};

struct color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    static constexpr color fromPixel(Pixel p) {
        return {static_cast<std::uint8_t>(RedOf(p)), static_cast<std::uint8_t>(GreenOf(p)),
                static_cast<std::uint8_t>(BlueOf(p)), static_cast<std::uint8_t>(AlphaOf(p))};
    }
    constexpr Pixel pixel() const { return MakePixel(red, green, blue, alpha); }
    friend constexpr auto operator<=>(color, color) = default;
};

// A colour transform, by red, green, blue and alpha.
struct cxform {
    static constexpr std::int16_t kOne = 256;
    using terms = std::array<std::int16_t, 4>;

    terms multiply{kOne, kOne, kOne, kOne};
    terms add{};

    color apply(color c) const;
    // This transform as it acts inside a parent that has `outer`.
    cxform inside(const cxform& outer) const;
    friend constexpr bool operator==(const cxform&, const cxform&) = default;
};

// Towards zero, and held inside 32 bits; 0 for what is not a number.
std::int32_t truncated(double value);
std::int32_t fixedDiv(double a, double b);
std::int32_t fixedMul(double a, double b);

// A 3×3 matrix, row by row. A row vector (x, y, 1) times it maps a point.
using matrix3 = std::array<std::array<double, 3>, 3>;
// The determinant of what is left without `row` and `column`, counted from 1.
double matrix3Minor(const matrix3& m, int row, int column);
double matrix3Determinant(const matrix3& m);
// A singular matrix has no inverse; its terms are then not finite.
matrix3 matrix3Invert(const matrix3& m);
matrix3 matrix3Multiply(const matrix3& a, const matrix3& b);

}  // namespace swf
