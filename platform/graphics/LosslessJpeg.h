#pragma once

// The exact pixels that ride in a JPEG's application segments. Each segment is APP9 with the signature "Crayonia" and
// a NUL; their contents, joined, are the big-endian width and height (32 bits each), the CRC-32 of the stream without
// these segments, and a zlib stream of red, green and blue bytes, each less that of the pixel to its left.

#include <optional>

#include "platform/base/Bytes.h"
#include "platform/graphics/Image.h"

namespace platform {

struct ExactPixels {
    std::optional<Image> image;
    // They are there but fail their check: damaged, or the picture they belong to was changed by another program.
    bool damaged = false;
};

// No image when the stream carries none, or when they fail their check.
ExactPixels ReadExactPixels(ByteSpan jpeg);

}  // namespace platform
