#pragma once

// Between the layer's graphics types and Qt's. For the layer's own sources.

#include <QFont>
#include <QImage>

#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"

namespace platform {

// Shares the pixels.
QImage WrapPixels(PixelView pixels, QImage::Format format);
// Shares the pixels unless stray alpha bytes have to be made opaque first.
QImage ToQImage(const ImageView& image);
// A view of a 32-bit image.
PixelView PixelsOf(QImage& image);

QFont ToQFont(const Font& font);

}  // namespace platform
