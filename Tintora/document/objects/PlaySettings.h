#pragma once

#include <cstdint>

#include "Gravix/BasicTypes.h"

namespace Tintora {

// How an animation or a movie is shown. It is stored as the extra word of the object's header entry.
struct PlaySettings {
    static constexpr unsigned kFlipHorizontal = 1;
    static constexpr unsigned kFlipVertical = 2;
    static constexpr int kMaxSide = 0x7FF;

    Size size{};  // Empty until the object has been given one.
    unsigned flips = 0;
    int rotation = 0;  // Degrees; only the low byte is stored.

    static constexpr PlaySettings Unpack(std::uint32_t word) {
        return {{static_cast<int>(word >> 21), static_cast<int>(word >> 10) & kMaxSide},
                word >> 8 & (kFlipHorizontal | kFlipVertical),
                static_cast<int>(word & 0xFF)};
    }

    constexpr std::uint32_t Pack() const {
        const auto side = [](int length) { return static_cast<std::uint32_t>(std::clamp(length, 0, kMaxSide)); };
        return side(size.width) << 21 | side(size.height) << 10 | flips << 8 | static_cast<std::uint8_t>(rotation);
    }
};

}  // namespace Tintora
