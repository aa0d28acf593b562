#pragma once

// The palette block in front of a bitmap's rows, and the fixed colours of 8-bit ports.

#include <array>
#include <optional>

#include "Gravix/graphics/dcTypes.h"

using dcTable16 = std::array<std::uint16_t, 256>;
using dcTable32 = std::array<Pixel, 256>;

// Stored as the offset of the rows (16 bits), the entry size in bits, the last index, and the entries.
struct dcPalette {
    std::size_t rowsOffset = 0;
    int entryBits = 0;  // 16 for 1-5-5-5, 32 for ARGB, else blue, green and red bytes.
    int count = 0;
    ByteSpan entries;

    // Nothing when the entries or the rows' offset lie outside `data`.
    static std::optional<dcPalette> parse(ByteSpan data);
};

// Finished pixels, with the entries' alpha. Indices that the palette lacks give 0.
dcTable16 dcPaletteTo16Table(const dcPalette& palette);
dcTable32 dcPaletteTo32Table(const dcPalette& palette);
// Opaque colours. Indices that the palette lacks give black.
dcTable32 dcPaletteToColorTable(const dcPalette& palette);

// An 8-bit port has a cube of six levels a channel from white at 0, then greys, then black at 255.
Pixel dcIndexedColor(std::uint8_t index);
std::uint8_t dcNearestIndex(Pixel color);
