/*
 * Halves a cubic curve again and again until each part is nearly straight, and hands on the pieces
 * in order from start to end.
 */
#include "Tintora/tools/shapes/Flattening.h"

#include <algorithm>
#include <cmath>

namespace Tintora {
namespace {

using platform::PointF;

constexpr double kTolerance = 0.5;

PointF Sum(PointF a, PointF b, double scale) {
    return {(a.x + b.x) * scale, (a.y + b.y) * scale};
}

// Zero for evenly spaced points on a line. Heights 0, 8, 8, 0 give 6 for both ends, which puts the
// middle at 6.
PointF SecondDifference(PointF a, PointF b, PointF c) {
    return {-0.75 * (a.x - 2 * b.x + c.x), -0.75 * (a.y - 2 * b.y + c.y)};
}

// `a` and `b` say how far the two halves bulge.
void Halve(PointF start, PointF end, PointF a, PointF b, const PieceHandler& handle) {
    if (std::max({std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)}) < kTolerance) return handle(start, end);
    const PointF middle = Sum(Sum(start, end, 1), Sum(a, b, 1), 0.5);
    // Each halving cuts the bulge to a quarter or less: 6 becomes 1.5, then 0.375, so four pieces
    // result.
    Halve(start, middle, Sum(a, {}, 0.25), Sum(a, b, 0.125), handle);
    Halve(middle, end, Sum(a, b, 0.125), Sum(b, {}, 0.25), handle);
}

}  // namespace

void FlattenCubic(const Cubic& curve, const PieceHandler& handle) {
    const auto [start, first, second, end] = curve;
    Halve(start, end, SecondDifference(start, first, second), SecondDifference(first, second, end), handle);
}

}  // namespace Tintora
