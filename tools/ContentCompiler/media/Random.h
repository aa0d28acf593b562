// Repeatable noise, the same with every standard library.
#pragma once

#include <cstdint>

namespace content {

// From 0 up to 1.
constexpr double NoiseAt(std::uint32_t x, std::uint32_t y = 0, std::uint32_t seed = 0) {
    std::uint32_t h = x * 0x9E3779B1U ^ (y + 1) * 0x85EBCA77U ^ (seed + 1) * 0xC2B2AE3DU;
    h = (h ^ h >> 16) * 0x7FEB352DU;
    h = (h ^ h >> 15) * 0x846CA68BU;
    return (h ^ h >> 16) / 4294967296.0;
}

}  // namespace content
