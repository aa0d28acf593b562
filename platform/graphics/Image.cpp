/*
 * Holds pixels, copies and converts them, and passes them between PixelView and QImage, mostly
 * without copying. WrapPixels and PixelsOf are the two directions of that bridge, and ToQImage
 * picks the Qt format that fits the picture's alpha.
 */
#include "platform/graphics/Image.h"

#include <algorithm>

#include "platform/graphics/QtConversions.h"

namespace platform {

namespace {

bool IsOpaque(PixelView pixels) {
    for (int y = 0; y < pixels.height; ++y)
        if (!std::ranges::all_of(pixels.RowSpan(y), [](Pixel p) { return AlphaOf(p) == 255; })) return false;
    return true;
}

}  // namespace

Image::Image(Size size, Pixel fill) {
    // An empty size leaves both members at their defaults, so empty images compare equal.
    if (size.IsEmpty()) return;
    mSize = size;
    mPixels.assign(static_cast<std::size_t>(size.width) * size.height, fill);
}

Image::Image(PixelView original) : Image(original.GetSize()) {
    CopyPixels(View(), original);
}

void CopyPixels(PixelView destination, PixelView source) {
    // A 10 by 4 source and a 6 by 8 destination share 6 by 4 pixels.
    const Rect both = destination.Bounds().Intersection(source.Bounds());
    for (int y = 0; y < both.bottom; ++y) std::copy_n(source.Row(y), both.right, destination.Row(y));
}

Pixel Premultiplied(Pixel straight) {
    return qPremultiply(straight);
}

Pixel Unpremultiplied(Pixel premultiplied) {
    // A colour above its alpha cannot occur in premultiplied data and would come out above 255, so
    // it is cut to the alpha first.
    const int alpha = AlphaOf(premultiplied);
    return qUnpremultiply(MakePixel(std::min(RedOf(premultiplied), alpha), std::min(GreenOf(premultiplied), alpha),
                                    std::min(BlueOf(premultiplied), alpha), alpha));
}

// The QImage borrows the pixels, which must outlive it. The stride counts pixels and Qt wants
// bytes, hence the 4.
QImage WrapPixels(PixelView pixels, QImage::Format format) {
    return {reinterpret_cast<uchar*>(pixels.pixels), pixels.width, pixels.height, qsizetype{pixels.stride} * 4, format};
}

QImage ToQImage(const ImageView& image) {
    if (image.alpha == AlphaKind::kStraight) return WrapPixels(image.pixels, QImage::Format_ARGB32);
    if (image.alpha == AlphaKind::kPremultiplied) return WrapPixels(image.pixels, QImage::Format_ARGB32_Premultiplied);

    // Qt relies on the top byte of an RGB32 pixel being 255.
    QImage opaque = WrapPixels(image.pixels, QImage::Format_RGB32);
    if (!IsOpaque(image.pixels)) {
        // The copy keeps the caller's pixels from being written to.
        opaque = opaque.copy();
        PixelsOf(opaque).Transform([](Pixel p) { return WithAlpha(p, 255); });
    }
    return opaque;
}

PixelView PixelsOf(QImage& image) {
    return {reinterpret_cast<Pixel*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / 4)};
}

}  // namespace platform
