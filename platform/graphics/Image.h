#pragma once

#include <vector>

#include "platform/base/Pixel.h"

namespace platform {

// What the top byte of a picture's pixels means.
enum class AlphaKind { kIgnored, kStraight, kPremultiplied };

struct ImageView {
    PixelView pixels;
    AlphaKind alpha = AlphaKind::kIgnored;
};

// 32-bit pixels with an owner. Like a span, a view of a const image can still be written through.
class Image {
public:
    Image() = default;
    explicit Image(Size size, Pixel fill = 0);
    explicit Image(PixelView original);

    bool IsEmpty() const { return mPixels.empty(); }
    Size GetSize() const { return mSize; }
    Rect Bounds() const { return Rect::OfSize(mSize); }
    PixelView View() const { return {const_cast<Pixel*>(mPixels.data()), mSize.width, mSize.height, mSize.width}; }

    friend bool operator==(const Image&, const Image&) = default;

private:
    Size mSize;
    std::vector<Pixel> mPixels;
};

// Copies as much of `source` as fits into the top left of `destination`. The two must not overlap.
void CopyPixels(PixelView destination, PixelView source);

Pixel Premultiplied(Pixel straight);
Pixel Unpremultiplied(Pixel premultiplied);

}  // namespace platform
