#include "Gravix/graphics/cursors/dcCursor.h"
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Bitmaps.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

// From the lowest byte up a mask pixel holds coverage, ink and white. Pure red is all ink; lighter and darker reds
// become highlights and shades of it.
QImage TintMask(QImage ink) {
    for (int y = 0; y < ink.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(ink.scanLine(y)), ink.width())) {
            const int white = std::min(qRed(pixel), qGreen(pixel));
            pixel = qRgba(white, qRed(pixel) - white, qAlpha(pixel), 0);
        }
    }
    return ink;
}

// Tinting leaves the cursor's opacity alone, so the image must already be opaque under the ink.
QImage WithOpacityOf(QImage image, const QImage& ink) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            image.setPixel(x, y, WithAlpha(pixel, std::max(qAlpha(pixel), qAlpha(ink.pixel(x, y)))));
        }
    }
    return image;
}

void CompileCursor(const Node& entry, const Sources& sources, Output& output) {
    const QImage image = RenderPicture(entry, sources);
    std::vector<Bytes> bitmaps{EncodeBitmap(image), {}};
    if (entry["ink"]) {
        const QImage ink = RenderPicture(entry["ink"], sources, image.size()).copy(image.rect());
        bitmaps = {EncodeBitmap(WithOpacityOf(image, ink)), EncodeBitmap(TintMask(ink))};
    }

    Bytes data = dcBuildImageCursor(ReadPoint(entry["hotSpot"]), bitmaps.front(), bitmaps.back());
    output.Add("tCUR"_cc, entry["id"].Int(), std::move(data));
}

const Kind kCursor("cursor", CompileCursor);

}  // namespace
}  // namespace content
