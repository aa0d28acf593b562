#pragma once

// The small loops that end the direct drawing paths. Each fills all of `destination`, which the caller has cut to the
// area wanted, from rows that start at `source` and lie `stride` bytes apart.

#include "Gravix/graphics/transfer/dcPalette.h"

void blitCopy8(const dcPixelMap& destination, const std::uint8_t* source, int stride);
void blitLookup8To16(const dcPixelMap& destination, const std::uint8_t* source, int stride, const dcTable16& table);
void blitLookup8To32(const dcPixelMap& destination, const std::uint8_t* source, int stride, const dcTable32& table);

// These leave out source value 0.
void blitCopy8Transparent(const dcPixelMap& destination, const std::uint8_t* source, int stride);
void blitLookup8To16Transparent(const dcPixelMap& destination, const std::uint8_t* source, int stride,
                                const dcTable16& table);
void blitLookup8To32Transparent(const dcPixelMap& destination, const std::uint8_t* source, int stride,
                                const dcTable32& table);

// Writes `value` under every 1 bit, starting `bitOffset` bits into each row.
void blitMask1To8(const dcPixelMap& destination, const std::uint8_t* source, int stride, int bitOffset,
                  std::uint8_t value);

// Lay 32-bit pixels over the destination by their alpha: stored (big-endian) ones, or host-order ones.
void blitBlendStored(const dcPixelMap& destination, const std::uint8_t* source, int stride, bool premultiplied);
void blitBlend(const dcPixelMap& destination, PixelView source, bool premultiplied);
