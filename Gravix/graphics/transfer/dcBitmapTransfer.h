#pragma once

// From the stored rows of an unpacked bitmap to host-order pixels.

#include <optional>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/transfer/dcPixelBuffer.h"
#include "Gravix/graphics/transfer/dcTransfer.h"

// Whether the format makes sense and the palette and raw rows lie inside the data. The calls below rely on it.
[[nodiscard]] Status dcCheckBitmapRows(const dcBitmap& bitmap);

// Whether drawing in this mode lays the bitmap over the destination by its alpha.
bool dcIsBlended(const dcBitmap& bitmap, dcMode mode);

// A part of a bitmap, decoded for dcTransferPixels().
class dcDecodedRows {
public:
    dcDecodedRows(const dcBitmap& bitmap, const Rect& part, dcMode mode, unsigned flags);

    [[nodiscard]] Status status() const { return mStatus; }
    dcPixelMap map() { return mPixels.map(); }
    dcTransfer into(const Rect& destinationRect) { return {map(), map().bounds(), destinationRect, mMode, mIsMask}; }

private:
    dcPixelBuffer mPixels;
    dcMode mMode = dcMode::kCopy;
    bool mIsMask = false;
    Status mStatus = kNoError;
};

// Fills `destination` with the part of the bitmap that starts at `from`.
[[nodiscard]] Status dcDrawBitmapRows(const dcPixelMap& destination, const dcBitmap& bitmap, Point from, dcMode mode,
                                      unsigned flags);

// The same straight from the stored rows, for the forms that have such a path into off-screen pixels, where index 0
// is what is transparent. Nothing for the others. `maskValue` is what a 1-bit mask stamps.
std::optional<Status> dcDrawBitmapRowsDirectly(const dcPixelMap& destination, const dcBitmap& bitmap, Point from,
                                               dcMode mode, unsigned flags, std::uint8_t maskValue);
