/*
 * Converts between QImage and the engine's bitmap bytes, in both directions. The pixel layout is
 * settled here, and the dc functions do the encoding and decoding.
 */
#include "tools/ContentCompiler/media/Bitmaps.h"

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"

namespace content {

Bytes EncodeBitmap(const QImage& image) {
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The width can serve as the row length because rows of 32-bit pixels have no padding.
    return dcBuildBitmap(PixelView{reinterpret_cast<Pixel*>(argb.bits()), argb.width(), argb.height(), argb.width()});
}

Bytes EncodeCoverage(const QImage& image) {
    Bytes coverage;
    for (int y = 0; y < image.height(); ++y) {
        // One byte a pixel, row by row from the top; the colours are dropped.
        for (int x = 0; x < image.width(); ++x) coverage.push_back(qAlpha(image.pixel(x, y)));
    }
    return dcBuildBitmap8(coverage, {image.width(), image.height()});
}

Bytes EncodeEmptyBitmap(Size size) {
    return dcBuildRunLength16(platform::Image(size).View());
}

QImage DecodeBitmap(ByteSpan bitmap) {
    const platform::Image decoded = dcDecodeBitmap(bitmap);
    const PixelView view = decoded.View();
    // This QImage only borrows the pixels of `decoded`, which dies on return, so the result must
    // be a deep copy.
    return QImage(reinterpret_cast<const uchar*>(view.pixels), view.width, view.height, QImage::Format_ARGB32).copy();
}

}  // namespace content
