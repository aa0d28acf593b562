/*
 * Decodes the bitmaps of a movie, JPEG or zlib-packed, into images. decode() does the work on
 * first use, keeps the result and charges its pixels to the owning movie, while each kind of tag
 * supplies its own decodePixels(). Sizes are checked against fixed limits before memory is given
 * to pixels.
 */
#include "Gravix/flash/tags/bitmapTags.h"

#include <zlib.h>

#include "Gravix/flash/movieData.h"
#include "Gravix/flash/streams/mstream.h"
#include "Gravix/flash/tags/jpeg.h"
#include "Gravix/graphics/dcTypes.h"
#include "platform/base/BigEndian.h"
#include "platform/graphics/PictureCodecs.h"

namespace swf {
namespace {

constexpr std::size_t kMaxPixels = 4096 * 4096;
// Deflate cannot do better.
constexpr std::size_t kMaxCompression = 1032;

// The order matters: the distance from kIndexed is the shift from pixels to bytes in a row.
enum LosslessFormat { kIndexed = 3, kFifteenBit = 4, kTwentyFourBit = 5 };

bool isSensible(Size size) {
    return !size.IsEmpty() && std::size_t{1} * size.width * size.height <= kMaxPixels;
}

platform::Image decodeJpeg(ByteSpan jpeg) {
    platform::DecodedPicture picture;
    const std::optional<Size> size = platform::PictureSize(jpeg);
    // The size is looked up first, so an oversized picture is turned away before it is decoded.
    if (!size || !isSensible(*size) || platform::DecodePicture(jpeg, picture) != kNoError) return {};
    return std::move(picture.image);
}

struct Lossless {
    int format = 0;
    Size size;
    std::size_t paletteCount = 0;
    std::size_t sourceRowBytes = 0;
    Bytes expanded;  // The palette, then the rows.
};

[[nodiscard]] Status inflateLossless(ByteSpan data, Lossless& bitmap) {
    mstream in(data);
    bitmap.format = in.readU8();
    bitmap.size = {in.readU16(), in.readU16()};
    // The count is stored less one, so 255 means 256 colours.
    if (bitmap.format == kIndexed) bitmap.paletteCount = in.readU8() + std::size_t{1};
    if (!in.ok()) return kBadData;
    if (bitmap.format < kIndexed || bitmap.format > kTwentyFourBit) return kBadBitmap;

    // Pixels take 1, 2 or 4 bytes, and rows are padded to a multiple of 4: a width of 5 gives 8,
    // 12 or 20 bytes.
    bitmap.sourceRowBytes = ((std::size_t{1} * bitmap.size.width << (bitmap.format - kIndexed)) + 3) & ~std::size_t{3};
    uLongf length = bitmap.paletteCount * 3 + bitmap.sourceRowBytes * bitmap.size.height;
    // Refuses a length that the packed bytes could not yield, before allocating it: 100 bytes can
    // give 103200 at most.
    if (!isSensible(bitmap.size) || length > in.remaining() * kMaxCompression) return kBadData;
    bitmap.expanded.resize(length);
    const int result = uncompress(bitmap.expanded.data(), &length, data.data() + in.tell(), in.remaining());
    // Data that unpacks to less than its header calls for is refused too.
    return result == Z_OK && length == bitmap.expanded.size() ? kNoError : kBadBitmap;
}

Pixel readLosslessPixel(platform::BigEndianReader& row, const Lossless& bitmap) {
    if (bitmap.format == kFifteenBit) return dcWidenPixel(row.U16());
    // The top byte is not an alpha to rely on; decodePixels() replaces it.
    if (bitmap.format == kTwentyFourBit) return row.U32();
    // An index beyond the palette reads as black.
    return platform::BigEndianReader(ByteSpan(bitmap.expanded).first(bitmap.paletteCount * 3), row.U8() * 3).U24();
}

}  // namespace

const platform::Image& tagDefineBits::decode() const {
    if (mPixels) return *mPixels;
    mPixels = decodePixels();
    const Size size = mPixels->GetSize();
    // When the movie refuses the pixels, an empty image is kept instead, so later calls do not
    // decode again.
    if (!owner || !owner->takePixels(std::size_t{1} * size.width * size.height)) mPixels.emplace();
    return *mPixels;
}

platform::Image tagDefineBits::decodePixels() const {
    // The tables are shared by the movie's bitmaps of this kind; without them the data must be a
    // whole JPEG.
    const ByteSpan tables = owner->jpegTables();
    return tables.empty() ? decodeJpeg(data) : decodeJpeg(jpegMergeTables(tables, data));
}

platform::Image tagDefineBitsJPEG2::decodePixels() const {
    // The data may be two JPEG streams, tables and then picture, and the length of the first tells
    // where the second starts. If merging gives nothing, the data is decoded as it stands.
    const std::size_t imageOffset = jpegLength(data).value_or(data.size());
    const Bytes merged = jpegMergeTables(data, ByteSpan(data).subspan(imageOffset));
    return decodeJpeg(merged.empty() ? data : merged);
}

void tagDefineBitsLossLess::parseDefinition(stream& body) {
    tagDefineBits::parseDefinition(body);
    Lossless bitmap;
    // Unpacks the bitmap only to report bad data while parsing, and drops the result;
    // decodePixels() unpacks it again.
    body.fail(inflateLossless(data, bitmap));
}

platform::Image tagDefineBitsLossLess::decodePixels() const {
    Lossless bitmap;
    if (inflateLossless(data, bitmap) != kNoError) return {};
    platform::Image image(bitmap.size);
    for (int y = 0; y < bitmap.size.height; ++y) {
        // Rows follow the palette, and starting each at its own offset skips the padding of the
        // one before.
        platform::BigEndianReader row(bitmap.expanded, bitmap.paletteCount * 3 + y * bitmap.sourceRowBytes);
        for (Pixel& pixel : image.View().RowSpan(y)) pixel = WithAlpha(readLosslessPixel(row, bitmap), 255);
    }
    return image;
}

}  // namespace swf
