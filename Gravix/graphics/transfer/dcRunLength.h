#pragma once

// Decoders for the two run-length forms.
//
// 8-bit rows are a 16-bit length and packets: a control byte c, then either c + 1 pixels or, with its top bit set, one
// pixel that stands for (c & 0x7F) + 1.
//
// 16-bit rows are a length in 4-byte units and the first column covered, or 0 and a number of empty rows less one.
// Their packets are a count, whose top bit marks a run, a gap of uncovered columns to follow, and the pixels, padded
// to 4 bytes.
//
// Each decoder fills `destination` with the part of the picture that starts at `from`, and gives kDcBadData when the
// rows are damaged. With kDcMirror or kDcFlip, `from` is a place in the picture as it is shown.

#include <functional>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/transfer/dcPalette.h"

// In any mode but kCopy, runs of 0 are transparent. The first leaves kDcMirror out of `flags`; the second draws the
// picture mirrored whatever they say. Callers choose between them by kDcMirror.
[[nodiscard]] Status blitRunLength8(const dcPixelMap& destination, const dcBitmap& bitmap, Point from, dcMode mode,
                                    unsigned flags);
[[nodiscard]] Status blitRunLength8Mirrored(const dcPixelMap& destination, const dcBitmap& bitmap, Point from,
                                            dcMode mode, unsigned flags);
// In kTransparent, runs whose table entry is 0 are transparent.
[[nodiscard]] Status blitRunLength8Lookup16(const dcPixelMap& destination, const dcBitmap& bitmap, Point from,
                                            const dcTable16& table, dcMode mode, unsigned flags);
[[nodiscard]] Status blitRunLength8Lookup32(const dcPixelMap& destination, const dcBitmap& bitmap, Point from,
                                            const dcTable32& table, dcMode mode, unsigned flags);
[[nodiscard]] Status blitRunLength16(const dcPixelMap& destination, const dcBitmap& bitmap, Point from);

struct dcPacket16 {
    Point start;
    int count = 0;
    bool isRun = false;
    ByteSpan pixels;  // Big-endian: one for a run, else `count`.

    std::uint16_t at(int index) const {
        const std::size_t offset = isRun ? 0 : 2 * index;
        return static_cast<std::uint16_t>(pixels[offset] << 8 | pixels[offset + 1]);
    }
};

// Visits the packets of the rows from `top` to before `bottom`.
[[nodiscard]] Status dcForEachPacket16(ByteSpan rows, int top, int bottom,
                                       const std::function<void(const dcPacket16&)>& visit);
