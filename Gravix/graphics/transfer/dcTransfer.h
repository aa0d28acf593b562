#pragma once

// Combines host-order pixels with others in a transfer mode, whatever their depths and sizes.

#include "Gravix/graphics/dcTypes.h"

// Two colours and a mode, applied through the bits of a pattern or mask: 1 bits stand for `fore`, 0 bits for `back`.
struct dcInk {
    Pixel fore = 0;
    Pixel back = 0;
    dcMode mode = dcMode::kCopy;
    const dcPattern* pattern = nullptr;  // All 1 bits when null.
};

struct dcTransfer {
    dcPixelMap source;
    Rect sourceRect;
    Rect destinationRect;
    dcMode mode = dcMode::kCopy;
    // An 8-bit source that is only bits, drawn white on black.
    bool isMask = false;
};

// `area` lies inside `destination`.
void dcFillPixels(const dcPixelMap& destination, const Rect& area, const dcInk& ink);

// Does the part of a transfer that falls in `area`, which lies inside `destination`. Scaling takes the nearest pixel.
// What has no source pixel is left alone. The two maps must not overlap.
void dcTransferPixels(const dcPixelMap& destination, const Rect& area, const dcTransfer& transfer);

// Copies between two maps of one size, converting the depth.
void dcConvertPixels(const dcPixelMap& destination, const dcPixelMap& source);
