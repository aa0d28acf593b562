#pragma once

#include <array>

#include "Gravix/BasicTypes.h"
#include "platform/windows/Cursor.h"

namespace platform {
class BigEndianReader;
}

// A black-and-white cursor of 16 x 16 pixels, the leftmost of each row in the top bit.
struct MonochromeCursor {
    static constexpr int kSize = 16;

    // Stored as the image rows, the mask rows, then the hot spot's y and x.
    static MonochromeCursor read(platform::BigEndianReader& reader);
    static constexpr bool isSet(std::uint16_t row, int x) { return row << x & 0x8000; }
    platform::CursorImage toImage() const;

    std::array<std::uint16_t, kSize> image{};
    std::array<std::uint16_t, kSize> mask{};
    Point hotSpot;
};
