/*
 * Does the engine's arithmetic: colour transforms in 8.8 fixed point, 16.16 products and quotients
 * worked in doubles, and 3×3 matrices. Results that must fit an integer are clamped rather than
 * wrapped. Inversion rests on the same minors that give the determinant.
 */
#include "Gravix/flash/types.h"

#include <cmath>

namespace swf {

color cxform::apply(color c) const {
    const auto channel = [this](int index, int value) {
        // With a multiplier of 128 and an added term of 10, 255 becomes 127 + 10 = 137.
        return static_cast<std::uint8_t>(std::clamp(add[index] + (multiply[index] * value >> 8), 0, 255));
    };
    return {channel(0, c.red), channel(1, c.green), channel(2, c.blue), channel(3, c.alpha)};
}

cxform cxform::inside(const cxform& outer) const {
    const auto limited = [](int term) { return static_cast<std::int16_t>(std::clamp<int>(term, -kOne, kOne)); };
    cxform both;
    for (std::size_t i = 0; i < multiply.size(); ++i) {
        both.multiply[i] = limited(multiply[i] * outer.multiply[i] >> 8);
        both.add[i] = limited(add[i] + outer.add[i]);
    }
    return both;
}

std::int32_t truncated(double value) {
    // The clamp would let a NaN through, and casting one is undefined, so it is tested first.
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

std::int32_t fixedDiv(double a, double b) {
    return b == 0 ? 0 : truncated(a / b * kFixedOne);
}

std::int32_t fixedMul(double a, double b) {
    return truncated(a * b / kFixedOne);
}

double matrix3Minor(const matrix3& m, int row, int column) {
    std::array<double, 4> left{};
    std::size_t next = 0;
    // Fills `left` row by row, so without row 1 and column 1 it holds m[1][1], m[1][2], m[2][1]
    // and m[2][2].
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            if (r != row && c != column) left[next++] = m[r - 1][c - 1];
    return left[0] * left[3] - left[1] * left[2];
}

double matrix3Determinant(const matrix3& m) {
    return m[0][0] * matrix3Minor(m, 1, 1) - m[1][0] * matrix3Minor(m, 2, 1) + m[2][0] * matrix3Minor(m, 3, 1);
}

matrix3 matrix3Invert(const matrix3& m) {
    const double determinant = matrix3Determinant(m);
    matrix3 inverse{};
    // Row and column are swapped in the minor, since the inverse is the transposed cofactors over
    // the determinant.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            inverse[r - 1][c - 1] = ((r + c) % 2 == 0 ? 1 : -1) * matrix3Minor(m, c, r) / determinant;
    return inverse;
}

matrix3 matrix3Multiply(const matrix3& a, const matrix3& b) {
    matrix3 product{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) product[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return product;
}

}  // namespace swf
