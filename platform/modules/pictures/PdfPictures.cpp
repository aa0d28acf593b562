#include "platform/modules/pictures/PdfPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include <poppler-qt6.h>
#include <QByteArray>
#include <QImage>

namespace platform {
namespace {

// As many pixels as the other picture readers allow, and no side longer than a picture that the program keeps.
constexpr double kMaxPixels = 1 << 27;
constexpr double kMaxSide = 32767;
constexpr double kPointsAnInch = 72;

// A damaged file is told of by its caller; the library need not complain as well. Set once, whatever the thread.
void Quiet(const QString&, const QVariant&) {}

}  // namespace

bool CrayoniaDrawPdfPage(ByteSpan data, DecodedPicture& picture) {
    static std::once_flag quieted;
    std::call_once(quieted, [] { Poppler::setDebugErrorFunction(Quiet, {}); });
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), std::ssize(data));
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    if (!document || document->isLocked() || document->numPages() < 1) return false;
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page) return false;
    const QSizeF points = page->pageSizeF();
    if (!(points.width() >= 1 && points.height() >= 1)) return false;

    const double scale = std::min({1.0, std::sqrt(kMaxPixels / (points.width() * points.height())),
                                   kMaxSide / points.width(), kMaxSide / points.height()});
    document->setPaperColor(Qt::white);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    QImage image = page->renderToImage(kPointsAnInch * scale, kPointsAnInch * scale);
    if (image.isNull()) return false;
    image.convertTo(QImage::Format_RGB32);
    const PixelView pixels{reinterpret_cast<Pixel*>(image.bits()), image.width(), image.height(),
                           static_cast<int>(image.bytesPerLine() / 4)};
    picture = {Image(pixels), false};
    return true;
}

}  // namespace platform
