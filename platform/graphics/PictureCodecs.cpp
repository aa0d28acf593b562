#include "platform/graphics/PictureCodecs.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>

#include "platform/graphics/LosslessJpeg.h"
#include "platform/graphics/OtherPictureFormats.h"
#include "platform/graphics/QtConversions.h"

namespace platform {

namespace {

// Enough for a photograph of 128 million pixels.
constexpr int kMaxDecodedMegabytes = 512;
// Blocks up to this size may be memory that the program used before.
constexpr std::int64_t kLargestReused = 32 << 20;

class Reader {
public:
    explicit Reader(ByteSpan data)
        : mBytes(QByteArray::fromRawData(AsText(data).data(), std::ssize(data))), mBuffer(&mBytes) {
        mBuffer.open(QIODevice::ReadOnly);
        mReader.setDevice(&mBuffer);
        mReader.setAutoTransform(true);
        QImageReader::setAllocationLimit(kMaxDecodedMegabytes);
    }

    QImageReader* operator->() { return &mReader; }

private:
    QByteArray mBytes;
    QBuffer mBuffer;
    QImageReader mReader;
};

Bytes EncodeWithQt(const QImage& image, const char* format, int quality = -1) {
    constexpr int kTiffLzw = 1;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (writer.format() == "tiff") writer.setCompression(kTiffLzw);
    return writer.write(image) ? Bytes(buffer.data().begin(), buffer.data().end()) : Bytes();
}

Image OverWhite(const ImageView& image) {
    Image flat(image.pixels);
    flat.View().Transform([&](Pixel p) {
        if (image.alpha == AlphaKind::kIgnored) return WithAlpha(p, 255);
        const Pixel ink = image.alpha == AlphaKind::kStraight ? Premultiplied(p) : p;
        const auto lit = [&](int channel) { return std::min(channel + 255 - AlphaOf(ink), 255); };
        return MakePixel(lit(RedOf(ink)), lit(GreenOf(ink)), lit(BlueOf(ink)));
    });
    return flat;
}

}  // namespace

Status DecodePicture(ByteSpan data, DecodedPicture& picture) {
    ExactPixels exact = ReadExactPixels(data);
    if (exact.image) {
        picture = {std::move(*exact.image), false};
        return kNoError;
    }

    Reader reader(data);
    if (!reader->canRead()) return DecodeOtherPicture(data, picture);
    // A reader that stops short of a damaged picture's end may leave the rest of its pixels as they were allocated,
    // and what lay in that memory would show in the picture and be saved with it. A reader keeps an image of the size
    // and format that it reads, so it reads into one that is cleared first. Larger pixels than kLargestReused come as
    // fresh pages of the system, which are clear, and are left to the reader, which would otherwise hold a second
    // copy of them while it reads a picture in another format.
    QImage image;
    const QSize size = reader->size();
    if (size.isValid() && std::int64_t{size.width()} * size.height() * 4 <= kLargestReused &&
        QImageIOHandler::allocateImage(size, reader->imageFormat(), &image))
        image.fill(0);
    if (!reader->read(&image)) image = QImage();
    const bool hasAlpha = image.hasAlphaChannel();
    image.convertTo(hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Qt recognises every TGA file but reads only some.
    if (image.isNull()) return DecodeOtherPicture(data, picture) == kNoError ? kNoError : kBadPictureError;
    picture = {Image(PixelsOf(image)), hasAlpha, exact.damaged};
    return kNoError;
}

std::optional<Size> PictureSize(ByteSpan data) {
    Reader reader(data);
    QSize size = reader->size();
    if (size.isEmpty()) return std::nullopt;
    if (reader->transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    return Size{size.width(), size.height()};
}

bool HasPictureDecoder(std::string_view extension) {
    const QByteArray format = QByteArray(extension.data(), static_cast<qsizetype>(extension.size())).toLower();
    return QImageReader::supportedImageFormats().contains(format) || HasOtherPictureDecoder(format.toStdString());
}

Bytes EncodePicture(const ImageView& image, PictureFormat format, int quality) {
    if (image.pixels.IsEmpty()) return {};
    if (format == PictureFormat::kPng) return EncodeWithQt(ToQImage(image), "png");
    if (format == PictureFormat::kTiff) return EncodeWithQt(ToQImage(image), "tiff");

    const Image flat = OverWhite(image);
    const QImage opaque = WrapPixels(flat.View(), QImage::Format_RGB32);
    if (format == PictureFormat::kJpeg) return EncodeWithQt(opaque, "jpeg", quality);
    if (format == PictureFormat::kBmp) return EncodeWithQt(opaque, "bmp");
    return format == PictureFormat::kGif ? EncodeGif(flat.View()) : EncodePict(flat.View());
}

}  // namespace platform
