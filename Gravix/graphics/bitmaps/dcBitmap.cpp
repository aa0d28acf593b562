/*
 * Reads bitmaps held as a big-endian header and its data, giving single pixels or a whole image
 * with alpha. Single pixels are looked up by encoding, after the rows are checked and the point is
 * found to be inside; the pixel readers rely on both. A whole image is unpacked, checked and then
 * drawn. Depths other than 32 bits are drawn twice over opposite backgrounds to find out which
 * pixels the bitmap covers.
 */
#include "Gravix/graphics/bitmaps/dcBitmap.h"

#include "Gravix/graphics/transfer/dcBitmapTransfer.h"
#include "Gravix/graphics/transfer/dcRunLength.h"
#include "platform/base/BigEndian.h"

namespace {

std::int64_t unreadable() {
    (void)dcSetLastError(kDcBadBitmap);
    return kDcPixelOutside;
}

std::int64_t runLength8Pixel(const dcBitmap& bitmap, Point at) {
    // Stays 0 if the blit draws nothing into this one-pixel map.
    std::uint8_t value = 0;
    return blitRunLength8({&value, 1, 1, 1, 8}, bitmap, at, dcMode::kCopy, 0) == kNoError ? value : unreadable();
}

std::int64_t runLength16Pixel(const dcBitmap& bitmap, Point at) {
    std::int64_t value = kDcPixelUncovered;
    const Status status = dcForEachPacket16(bitmap.data, at.y, at.y + 1, [&](const dcPacket16& packet) {
        const int index = at.x - packet.start.x;
        // Where packets overlap, the later one wins.
        if (index >= 0 && index < packet.count) value = packet.at(index);
    });
    return status == kNoError ? value : unreadable();
}

std::int64_t rawPixel(const dcBitmap& bitmap, Point at) {
    const int bits = bitmap.bitsPerPixel();
    platform::BigEndianReader reader(bitmap.data);
    // With a palette, the data opens with the offset of the rows.
    if (bitmap.hasPalette()) reader.Seek(reader.U16());
    reader.Skip(static_cast<std::size_t>(at.y) * bitmap.rowBytes + at.x * bits / 8);
    if (bits == 32) return reader.U32();
    if (bits == 24) return reader.U24();
    if (bits == 16) return reader.U16();
    // Pixels fill a byte from its high end: at 4 bits, x = 2 shifts by 4 and x = 3 by 0.
    return reader.U8() >> (8 - bits - at.x * bits % 8) & ((1 << bits) - 1);
}

platform::Image drawnOver(Pixel background, const dcBitmap& bitmap) {
    platform::Image image(bitmap.size(), background);
    const dcPixelMap map = dcPixelMap::of(image.View());
    // No value means that the direct way does not apply, and the general one draws instead.
    const std::optional<Status> direct = dcDrawBitmapRowsDirectly(map, bitmap, {}, dcMode::kTransparent, 0, 0);
    const Status status = direct ? *direct : dcDrawBitmapRows(map, bitmap, {}, dcMode::kTransparent, 0);
    return dcSetLastError(status) == kNoError ? image : platform::Image();
}

// A pixel is covered where the background makes no difference.
platform::Image withCoverage(const dcBitmap& bitmap) {
    platform::Image image = drawnOver(0, bitmap);
    // Where nothing was drawn, the all-zero and all-ones backgrounds still differ. Those pixels
    // keep the zero of the first image.
    const platform::Image other = drawnOver(~Pixel{0}, bitmap);
    const PixelView pixels = image.View();
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.At(x, y) == other.View().At(x, y)) pixels.At(x, y) = WithAlpha(pixels.At(x, y), 255);
    return image;
}

}  // namespace

// The result views `block`, which must outlive it.
std::optional<dcBitmap> dcBitmap::parse(ByteSpan block) {
    platform::BigEndianReader reader(block);
    // Items in braces are evaluated from left to right, which keeps the reads in header order.
    const dcBitmap bitmap{reader.U16(), reader.U16(), reader.U16(), reader.U16(), reader.Take(reader.Remaining())};
    if (!reader.Ok() || !canDescribe(bitmap.size())) return std::nullopt;
    return bitmap;
}

Bytes dcBitmap::toBlock() const {
    constexpr int kMaxField = 0xFFFF;
    Bytes block;
    // The header fields are 16 bits wide, so a larger value gives an empty block and not a cut-off
    // field.
    if (!canDescribe(size()) || std::max({width, height, rowBytes}) > kMaxField) return block;
    block.reserve(kHeaderSize + data.size());
    platform::BigEndianWriter writer(block);
    writer.U16(width);
    writer.U16(height);
    writer.U16(rowBytes);
    writer.U16(format);
    writer.Write(data);
    return block;
}

int dcBitmap::bitsPerPixel() const {
    // The last two codes have no size, and their 0 makes `holdsRawRows` refuse them.
    constexpr int kBits[] = {1, 4, 8, 16, 24, 32, 0, 0};
    return kBits[depthCode()];
}

bool dcBitmap::holdsRawRows(std::size_t offset) const {
    // Rounded up to whole bytes: 10 pixels of 1 bit use 2.
    const std::int64_t used = (std::int64_t{width} * bitsPerPixel() + 7) / 8;
    if (used <= 0 || height <= 0 || rowBytes < used || offset > data.size()) return false;
    // The last row needs only its used bytes: three rows set 4 bytes apart with 2 used take 2 * 4
    // + 2 = 10.
    return std::int64_t{height - 1} * rowBytes + used <= std::ssize(data.subspan(offset));
}

Size dcGetBitmapSize(ByteSpan bitmap) {
    return dcBitmap::parse(bitmap).value_or(dcBitmap()).size();
}

std::int64_t dcGetBitmapPixel(ByteSpan block, int x, int y) {
    const std::optional<dcBitmap> bitmap = dcBitmap::parse(block);
    if (!bitmap || dcCheckBitmapRows(*bitmap) != kNoError) return unreadable();
    if (!bitmap->bounds().Contains(Point{x, y})) return kDcPixelOutside;
    switch (bitmap->encoding()) {
        case 0:
            return rawPixel(*bitmap, {x, y});
        case dcFormat::kRunLength8:
            return runLength8Pixel(*bitmap, {x, y});
        case dcFormat::kRunLength16:
            return runLength16Pixel(*bitmap, {x, y});
        default:
            return unreadable();
    }
}

platform::Image dcDecodeBitmap(ByteSpan block) {
    // Unpacking works in place, so it is given a copy.
    Bytes unpacked(block.begin(), block.end());
    if (dcUnpackBitmap(unpacked) != kNoError) return {};
    const dcBitmap bitmap = *dcBitmap::parse(unpacked);
    // The size is tested first, so the rows of a bitmap too large to hold are not checked at all.
    const Status status = dcPixelBuffer::canHold(bitmap.size()) ? dcCheckBitmapRows(bitmap) : kDcBadBitmap;
    if (dcSetLastError(status) != kNoError) return {};
    // Pixels of 32 bits are copied with the alpha they hold; at other depths, alpha comes from
    // coverage.
    if (bitmap.depthCode() != dcFormat::k32Bit) return withCoverage(bitmap);

    platform::Image image(bitmap.size());
    (void)dcDrawBitmapRows(dcPixelMap::of(image.View()), bitmap, {}, dcMode::kCopy, 0);
    if (bitmap.format & dcFormat::kPremultiplied) image.View().Transform(platform::Unpremultiplied);
    return image;
}
