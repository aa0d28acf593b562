// Sets of stamps: square pictures without alpha, in which white leaves no mark.
#include <QImage>
#include <QJsonObject>
#include <algorithm>

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Bitmaps.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

constexpr int kSide = 64;
constexpr int kLeastOpacity = 112;
// Still not white when cut down to five bits.
constexpr int kOffWhite = 246;

// An edge is kept in its full colour or dropped. Blended with white, it would be a halo on dark paint.
QRgb StampPixel(QRgb pixel) {
    if (qAlpha(pixel) < kLeastOpacity) return Tintora::kBlankStampPixel;
    if (std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > kOffWhite) return qRgb(kOffWhite, kOffWhite, kOffWhite);
    return WithAlpha(pixel, 255);
}

Bytes MakeStamp(const Node& picture, const Sources& sources) {
    QImage image = RenderPicture(picture, sources, {kSide, kSide}).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, StampPixel(image.pixel(x, y)));
    return dcPackBitmap(EncodeBitmap(image));
}

void CompileStampSet(const Node& entry, const Sources& sources, Output& output) {
    LooseFile file{QString("Libraries/Stamps/%1.clb").arg(entry["title"].Text()), {}, {}};
    int id = Tintora::kFirstStampId;
    for (const Node& stamp : entry["stamps"].Items()) {
        const Node picture = stamp.IsText() ? Node(QJsonObject{{"emoji", stamp.Text()}}) : stamp;
        const QString title = stamp.IsText() ? stamp.Text() : stamp["title"].Text();
        file.resources.push_back({kBitmapType, id++, MakeStamp(picture, sources), title});
    }
    output.files.push_back(std::move(file));
}

const Kind kStampSet("stampSet", CompileStampSet);

}  // namespace
}  // namespace content
