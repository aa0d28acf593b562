#pragma once

#include <vector>

#include "Gravix/graphics/dcTypes.h"

// The pixels of a dcPixelMap with an owner, all zero at first. Rows are padded to whole words.
class dcPixelBuffer {
public:
    // A size from a damaged file must not exhaust memory.
    static constexpr bool canHold(Size size) {
        constexpr int kMaxSide = 0x7FFF;
        constexpr int kMaxPixels = 1 << 27;
        return size.width <= kMaxSide && size.height <= kMaxSide && size.width * size.height <= kMaxPixels;
    }

    dcPixelBuffer() = default;
    dcPixelBuffer(Size size, int depth)
        : mSize(size),
          mDepth(depth),
          mRowWords((size.width * depth + 31) / 32),
          mWords(static_cast<std::size_t>(mRowWords) * size.height) {}

    dcPixelMap map() {
        return {reinterpret_cast<std::uint8_t*>(mWords.data()), mSize.width, mSize.height, mRowWords * 4, mDepth};
    }
    void fill(std::uint32_t word) { std::fill(mWords.begin(), mWords.end(), word); }

private:
    Size mSize;
    int mDepth = 0;
    int mRowWords = 0;
    std::vector<std::uint32_t> mWords;
};
