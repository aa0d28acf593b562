// Images as engine bitmaps.
#pragma once

#include <QImage>

#include "Gravix/BasicTypes.h"

namespace content {

inline constexpr FourCC kBitmapType = "tBMP"_cc;

// 32 bits with straight alpha.
Bytes EncodeBitmap(const QImage& image);
// 8 bits: the image's opacity.
Bytes EncodeCoverage(const QImage& image);
// A bitmap that has a size but no pixels.
Bytes EncodeEmptyBitmap(Size size);

QImage DecodeBitmap(ByteSpan bitmap);

}  // namespace content
