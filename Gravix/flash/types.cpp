#include "Gravix/flash/types.h"

#include <cmath>

namespace swf {

color cxform::apply(color c) const {
    const auto channel = [this](int index, int value) {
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
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

std::int32_t fixedDiv(double a, double b) {
    return b == 0 ? 0 : truncated(a / b * kFixedOne);
}

std::int32_t fixedMul(double a, double b) {
    return truncated(a * b / kFixedOne);
}

}  // namespace swf
