/*
 * Turns stored cursor records into pictures with a hot spot, and builds image cursor records.
 * dcDecodeCursor picks a decoder by the record's first word, and a decoder that cannot read its
 * record gives an empty optional. Image cursors are drawn through a temporary port, while the
 * other two kinds share the MonochromeCursor part, which gives them shape and hot spot.
 */
#include "Gravix/graphics/cursors/CursorRecords.h"

#include <array>

#include "Gravix/graphics/cursors/MonochromeCursor.h"
#include "Gravix/graphics/cursors/dcCursor.h"
#include "Gravix/graphics/dcGraphics.h"
#include "platform/base/BigEndian.h"

using platform::BigEndianReader;
using platform::CursorImage;

namespace {

constexpr std::uint16_t kImageCursorTag = 0x4943;
constexpr std::size_t kImageHeaderSize = 24;
constexpr std::size_t kBlockHeaderSize = 8;

constexpr std::uint16_t kColorCursorTag = 0x8001;
constexpr std::size_t kMonochromePartOffset = 20;
constexpr std::size_t kRowBytesOffset = 100;
constexpr std::size_t kDepthOffset = 128;
constexpr std::size_t kColorTablePointerOffset = 138;
constexpr std::size_t kPixelsOffset = 146;
constexpr std::size_t kColorTableSizeOffset = 6;

ByteSpan bitmapOfBlock(ByteSpan record, std::size_t blockOffset) {
    // No length is read for a block, so the span runs to the end of the record. With the image's
    // block at 24 it starts at byte 32 and takes in a mask block that follows.
    BigEndianReader reader(record, blockOffset + kBlockHeaderSize);
    return reader.Take(reader.Remaining());
}

std::optional<CursorImage> decodeImageCursor(ByteSpan record, const dcColor& tint) {
    BigEndianReader reader(record, sizeof kImageCursorTag);
    const Point hotSpot = reader.ReadPoint();
    reader.Skip(2);
    const int imageCount = reader.U16();
    reader.Skip(4);
    const unsigned format = reader.U16();
    const ByteSpan bitmap = bitmapOfBlock(record, reader.U32());
    const ByteSpan tintMask = bitmapOfBlock(record, reader.U32());
    // The fields are checked together once they have all been read. A record that is too short,
    // counts no images or has a packed format ends here, before a port is made.
    if (!reader.Ok() || imageCount == 0 || format & dcFormat::kPackingMask) return std::nullopt;

    const dcOwnedPort port(dcGetBitmapSize(bitmap));
    if (!port) return std::nullopt;
    const dcPortScope drawing(port);
    const PixelView pixels = port.pixels();
    // Starting from 0 leaves every pixel that the drawing does not touch without alpha.
    pixels.Fill(0);
    if (dcDrawBitmap(bitmap, 0, 0, dcMode::kCopy) != kNoError) return std::nullopt;
    // With a single image the mask's offset may be 0, and tintMask then covers header bytes, so
    // the count decides whether it is drawn. A mask that fails to draw is ignored and leaves the
    // image untinted.
    if (imageCount > 1) (void)dcDrawTintedMask(0, 0, tintMask, tint);

    CursorImage image{.size = pixels.GetSize(), .hotSpot = hotSpot};
    for (int y = 0; y < pixels.height; ++y)
        image.pixels.insert(image.pixels.end(), pixels.Row(y), pixels.Row(y) + pixels.width);
    return image;
}

std::optional<std::array<Pixel, 256>> readColorTable(ByteSpan record) {
    // The value at 138 counts from the start of the record, and the entry count lies 6 bytes into
    // the table.
    BigEndianReader reader(record, BigEndianReader(record, kColorTablePointerOffset).U32() + kColorTableSizeOffset);
    std::array<Pixel, 256> colors;
    // Indices that the table does not list come out black.
    colors.fill(MakePixel(0, 0, 0));
    // The count is stored less one, so 255 stands for 256 entries. The loop also stops at the
    // first failed read, which bounds it for a damaged count.
    for (int left = reader.U16() + 1; left > 0 && reader.Ok(); --left) {
        // A braced list runs its reads from left to right. Passing them as arguments of a function
        // call would not fix their order.
        const std::array<int, 4> entry{reader.U16(), reader.U16(), reader.U16(), reader.U16()};
        // The index is cut to 8 bits to stay inside the array, and a repeated index keeps its last
        // colour. Of each 16-bit component the high byte is used, so 0xFFFF becomes 255.
        colors[entry[0] & 0xFF] = MakePixel(entry[1] >> 8, entry[2] >> 8, entry[3] >> 8);
    }
    return reader.Ok() ? std::optional(colors) : std::nullopt;
}

std::optional<CursorImage> decodeMonochromeCursor(ByteSpan record) {
    BigEndianReader reader(record);
    const MonochromeCursor cursor = MonochromeCursor::read(reader);
    return reader.Ok() ? std::optional(cursor.toImage()) : std::nullopt;
}

std::optional<CursorImage> decodeColorCursor(ByteSpan record) {
    constexpr int kSize = MonochromeCursor::kSize;
    BigEndianReader reader(record, kMonochromePartOffset);
    const MonochromeCursor shape = MonochromeCursor::read(reader);
    if (!reader.Ok()) return std::nullopt;
    CursorImage image = shape.toImage();

    // The top bit is not part of the length: 0x8010 gives 16 bytes a row.
    const int rowBytes = BigEndianReader(record, kRowBytesOffset).U16() & 0x7FFF;
    const int depth = BigEndianReader(record, kDepthOffset).U16();
    const ByteSpan rows = BigEndianReader(record, kPixelsOffset).Take(static_cast<std::size_t>(rowBytes) * kSize);
    const auto colors = readColorTable(record);
    // The black-and-white part stands in for colours that cannot be read.
    if (!colors || rows.empty() || depth == 0 || 8 % depth != 0 || rowBytes * 8 < kSize * depth) return image;

    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int bit = x * depth;
            // Indices are packed from the top bit down. At depth 4, x = 3 starts at bit 12, which
            // is byte 1 with a shift of 8 - 4 - 4 = 0, the low half. The depth divides 8, so an
            // index never straddles two bytes.
            const int index = rows[y * rowBytes + bit / 8] >> (8 - depth - bit % 8) & ((1 << depth) - 1);
            // Pixels outside the mask keep what toImage gave them, so the colours cannot change
            // the cursor's outline.
            if (MonochromeCursor::isSet(shape.mask[y], x)) image.pixels[y * kSize + x] = (*colors)[index];
        }
    }
    return image;
}

}  // namespace

CursorRecordKind dcGetCursorKind(ByteSpan record) {
    switch (BigEndianReader(record).U16()) {
        case kImageCursorTag:
            return CursorRecordKind::kImage;
        case kColorCursorTag:
            return CursorRecordKind::kColor;
        // The black-and-white form has no tag and begins with its first image row, so it has to be
        // the fallback.
        default:
            return CursorRecordKind::kMonochrome;
    }
}

std::optional<CursorImage> dcDecodeCursor(ByteSpan record, const dcColor& tint) {
    switch (dcGetCursorKind(record)) {
        case CursorRecordKind::kImage:
            return decodeImageCursor(record, tint);
        case CursorRecordKind::kColor:
            return decodeColorCursor(record);
        case CursorRecordKind::kMonochrome:
            break;
    }
    return decodeMonochromeCursor(record);
}

Bytes dcBuildImageCursor(Point hotSpot, ByteSpan image, ByteSpan tintMask) {
    Bytes record;
    platform::BigEndianWriter writer(record);
    writer.U16(kImageCursorTag);
    writer.WritePoint(hotSpot);
    writer.Zeros(2);
    // The count of 2 is what makes decodeImageCursor draw the mask.
    writer.U16(tintMask.empty() ? 1 : 2);
    writer.Zeros(4);
    // An image that cannot be parsed does not stop the build; the format is then that of a default
    // dcBitmap.
    writer.U16(dcBitmap::parse(image).value_or(dcBitmap{}).format);
    writer.U32(kImageHeaderSize);
    // The mask's block follows the image's: for an image of 100 bytes it starts at 24 + 8 + 100 =
    // 132. The loop below must write the blocks in this same order.
    writer.U32(tintMask.empty() ? 0 : kImageHeaderSize + kBlockHeaderSize + image.size());
    for (const ByteSpan bitmap : {image, tintMask}) {
        if (bitmap.empty()) continue;
        writer.Zeros(kBlockHeaderSize);
        writer.Write(bitmap);
    }
    return record;
}
