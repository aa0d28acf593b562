// Cuts a cubic curve into straight pieces that a brush can walk along.
#pragma once

#include <array>
#include <functional>

#include "platform/graphics/Path.h"

namespace Tintora {

// Start, two control points, end.
using Cubic = std::array<platform::PointF, 4>;
using PieceHandler = std::function<void(platform::PointF from, platform::PointF to)>;

void FlattenCubic(const Cubic& curve, const PieceHandler& handle);

}  // namespace Tintora
