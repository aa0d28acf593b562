// Chance, for the tools. All of it comes from the shared pool, so that seeding the pool repeats a stroke.
#pragma once

#include "Gravix/graphics/dcTypes.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"

namespace Tintora {

// Both ends are included, each half as likely as the values between.
inline int RandomInRange(int low, int high) {
    return low + GetRandomFloatPool().NextUpTo(high - low);
}

inline Point JitterPoint(Point point, int amount) {
    return point - Point{RandomInRange(-amount, amount), RandomInRange(-amount, amount)};
}

inline dcColor RandomColor() {
    return {RandomInRange(0, 255), RandomInRange(0, 255), RandomInRange(0, 255)};
}

}  // namespace Tintora
