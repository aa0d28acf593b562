// A brush pad or a paper texture: one byte a pixel, from 0 for nothing to 255.
#pragma once

#include <cstdint>
#include <vector>

#include "Gravix/BasicTypes.h"

namespace Tintora {

class CoverageMap {
public:
    CoverageMap() = default;
    // From a 'tBMP' of the archive, and empty when that is missing. A pad is made square; a texture is stretched.
    static CoverageMap LoadPad(int id);
    static CoverageMap LoadTexture(int id, Size size);

    bool IsEmpty() const { return mBytes.empty(); }
    Size GetSize() const { return mSize; }
    std::uint8_t* Row(int y) { return mBytes.data() + static_cast<std::ptrdiff_t>(y) * mSize.width; }

private:
    CoverageMap(ByteSpan bitmap, Size size, const Rect& placed);

    Size mSize;
    std::vector<std::uint8_t> mBytes;
};

}  // namespace Tintora
