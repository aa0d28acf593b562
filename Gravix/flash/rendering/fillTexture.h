#pragma once

// Gradients as pictures, for the OpenGL context.

#include "Gravix/flash/records/shape.h"

namespace swf {

// A gradient is laid out in a square of this many units around the origin.
inline constexpr int kGradientSquare = 32768;

// 256 by 1, opaque. Before the first stop and after the last, their colours go on.
platform::Image gradientRamp(const gradient& stops);
// 128 by 128, the ramp running from the centre to the edges.
platform::Image radialGradientImage(const gradient& stops);

}  // namespace swf
