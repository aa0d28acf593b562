/*
 * Turns pixels or 8-bit indices into stored blocks, with dcBitmap::toBlock writing the header in
 * front. Raw pictures go through buildRaw, which writes the rows straight into the finished block.
 * For the run-length forms, nextPacket cuts a row into packets and encodeRow8 or encodeRow16
 * writes them out in its own layout. A dcBitmap only looks at its data, so the local buffer behind
 * it has to live until toBlock has copied it. Failure is reported as an empty block.
 */
#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"

#include <zlib.h>

#include "Gravix/graphics/transfer/dcPixelBuffer.h"
#include "Gravix/graphics/transfer/dcPixelWords.h"
#include "Gravix/graphics/transfer/dcTransfer.h"
#include "platform/base/BigEndian.h"

namespace {

using platform::BigEndianWriter;

// Two equal values stay in the literal around them. As 8-bit packets, 1 5 5 2 takes 5 bytes as one
// literal but 6 when split into literal, run and literal.
constexpr int kMinRun = 3;
// An 8-bit packet stores its count less one in seven bits, a 16-bit packet the count itself in
// fifteen. The top bit marks a run in both.
constexpr int kMaxPacket8 = 0x80;
constexpr int kMaxPacket16 = 0x7FFF;
constexpr int kMaxLengthWord = 0xFFFF;
// Outside the range of a 16-bit pixel, so no colour can be taken for it. Rows are therefore held
// as int until they are written.
constexpr int kUncovered = -1;

struct Packet {
    int count = 0;
    bool isRun = false;
};

// The packet that starts `values`. `isSpecial` names the values that never go into a literal packet.
template <typename Value, typename IsSpecial>
Packet nextPacket(std::span<const Value> values, int maxCount, IsSpecial isSpecial) {
    // `values` must not be empty, because the first value is read unconditionally. For 5 5 7 7 7
    // the literal stops at index 2, where three equal values begin, so the result is a literal of
    // 2 and the next call gives a run of 3.
    const int end = std::min(static_cast<int>(values.size()), maxCount);
    const auto runAt = [&](int start, int limit) {
        int length = 1;
        while (length < limit && start + length < end && values[start + length] == values[start]) ++length;
        return length;
    };
    // A special value starts a run even when it stands alone, which is what ends a literal in
    // front of it.
    const auto startsRun = [&](int at) { return isSpecial(values[at]) || runAt(at, kMinRun) == kMinRun; };
    if (startsRun(0)) return {runAt(0, end), true};
    int count = 1;
    while (count < end && !startsRun(count)) ++count;
    return {count, false};
}

Bytes encodeRow8(ByteSpan row) {
    Bytes packets;
    BigEndianWriter writer(packets);
    while (!row.empty()) {
        const auto [count, isRun] = nextPacket(row, kMaxPacket8, [](std::uint8_t index) { return index == 0; });
        // The literal 5 5 becomes 01 05 05 and the run 7 7 7 becomes 82 07.
        writer.U8((count - 1) | (isRun ? 0x80 : 0));
        writer.Write(row.first(isRun ? 1 : count));
        row = row.subspan(count);
    }
    return packets;
}

// Moves the caller's `row` past its leading uncovered pixels and returns how many there were.
int skipUncovered(std::span<const int>& row) {
    const auto count = std::ranges::find_if(row, [](int value) { return value != kUncovered; }) - row.begin();
    row = row.subspan(count);
    return static_cast<int>(count);
}

// `row` starts with a covered pixel, or is empty.
Bytes encodeRow16(std::span<const int> row) {
    Bytes packets;
    BigEndianWriter writer(packets);
    while (!row.empty()) {
        const auto [count, isRun] = nextPacket(row, kMaxPacket16, [](int value) { return value == kUncovered; });
        // Taken before `row` moves on, since the values are written after the skip count that
        // follows them in the row.
        const std::span<const int> stored = row.first(isRun ? 1 : count);
        row = row.subspan(count);
        writer.U16(count | (isRun ? 0x8000 : 0));
        // The gap after a packet is stored with it, so the next packet starts at a covered pixel
        // and kUncovered is never written as a value.
        writer.U16(skipUncovered(row));
        for (const int value : stored) writer.U16(value);
        // Padding to a multiple of four bytes keeps the row length, which is counted in units of
        // four, exact.
        if (stored.size() % 2) writer.U16(0);
    }
    return packets;
}

int coveredValue(Pixel p) {
    if (AlphaOf(p) < 128) return kUncovered;
    const int value = dcNarrowPixel(p);
    return value == 0xFFFF ? value - 1 : value;
}

// The start of an 8-bit bitmap's data.
Bytes paletteBlock(std::span<const Pixel> palette) {
    Bytes block;
    if (palette.empty()) return block;
    BigEndianWriter writer(block);
    // The length counts its own two bytes and the two after it: two colours give 12. The colour
    // count is stored less one so that 256 fits in a byte.
    writer.U16(4 + 4 * palette.size());
    writer.U8(32);
    writer.U8(palette.size() - 1);
    for (const Pixel color : palette) writer.U32(color);
    return block;
}

// The run-length builder cuts off one width at a time until nothing is left, so it relies on the
// exact byte count and a width above zero. The cast makes the product 64-bit where int could
// overflow.
bool isValid8(ByteSpan indices, Size size, std::span<const Pixel> palette) {
    return !size.IsEmpty() && indices.size() == static_cast<std::size_t>(size.width) * size.height &&
           palette.size() <= 256;
}

unsigned format8(std::span<const Pixel> palette) {
    return dcFormat::k8Bit | (palette.empty() ? 0 : dcFormat::kHasPalette);
}

Bytes buildRaw(const dcPixelMap& pixels, unsigned flags) {
    if (pixels.isEmpty()) return {};
    // Rounds a row up to whole 4-byte units: 5 pixels of 16 bits are 80 bits, which gives 12
    // bytes.
    const int rowBytes = (pixels.width * pixels.depth + 31) / 32 * 4;
    const unsigned depthCode = pixels.depth == 8    ? dcFormat::k8Bit
                               : pixels.depth == 16 ? dcFormat::k16Bit
                                                    : dcFormat::k32Bit;
    Bytes block = dcBitmap{pixels.width, pixels.height, rowBytes, depthCode | flags}.toBlock();
    // Growing a refused block would give rows without a header, so this comes before the resize.
    if (block.empty()) return block;

    block.resize(block.size() + static_cast<std::size_t>(rowBytes) * pixels.height);
    dcWithWordType(pixels.depth, [&]<typename Word>(Word) {
        for (int y = 0; y < pixels.height; ++y) {
            std::uint8_t* out = &block[dcBitmap::kHeaderSize + static_cast<std::size_t>(y) * rowBytes];
            for (const Word word : std::span(pixels.row<Word>(y), pixels.width)) {
#pragma GCC unroll 4
                // Writes the highest byte first whatever the host's order: the 16-bit word 0x7C1F
                // is stored as 7C 1F.
                for (int shift = 8 * sizeof word - 8; shift >= 0; shift -= 8)
                    *out++ = static_cast<std::uint8_t>(word >> shift);
            }
        }
    });
    return block;
}

}  // namespace

Bytes dcBuildBitmap(PixelView pixels, bool premultiplied) {
    return buildRaw(dcPixelMap::of(pixels), premultiplied ? dcFormat::kPremultiplied : 0);
}

Bytes dcBuildBitmap(const dcPixelMap& pixels) {
    return buildRaw(pixels, 0);
}

Bytes dcBuildBitmap16(PixelView pixels) {
    dcPixelBuffer narrow(pixels.GetSize(), 16);
    dcConvertPixels(narrow.map(), dcPixelMap::of(pixels));
    return buildRaw(narrow.map(), 0);
}

Bytes dcBuildRunLength16(PixelView pixels) {
    Bytes data;
    BigEndianWriter writer(data);
    int emptyRows = 0;
    const auto writeEmptyRows = [&] {
        // Adjoining empty rows share one 32-bit word, their number less one, so three give
        // 00000002. Its upper half is zero, while a row with pixels starts with a length of at
        // least 2, which tells the two apart.
        if (emptyRows > 0) writer.U32(std::exchange(emptyRows, 0) - 1);
    };

    std::vector<int> values(pixels.width);
    for (int y = 0; y < pixels.height; ++y) {
        std::ranges::transform(pixels.RowSpan(y), values.begin(), coveredValue);
        std::span<const int> row = values;
        const int firstColumn = skipUncovered(row);
        if (row.empty()) {
            ++emptyRows;
            continue;
        }
        // Pending empty rows lie above this one and have to be written first.
        writeEmptyRows();
        const Bytes packets = encodeRow16(row);
        // Two uncovered pixels, four of colour A and one uncovered give the words 2, 2, 0x8004, 1,
        // A, 0: length, first column, then one 8-byte packet.
        writer.U16(packets.size() / 4);
        writer.U16(firstColumn);
        writer.Write(packets);
    }
    // Empty rows at the bottom have no later row to trigger their writing.
    writeEmptyRows();
    return dcBitmap{pixels.width, pixels.height, 2 * pixels.width, dcFormat::k16Bit | dcFormat::kRunLength16, data}
        .toBlock();
}

Bytes dcBuildBitmap8(ByteSpan indices, Size size, std::span<const Pixel> palette) {
    if (!isValid8(indices, size, palette)) return {};
    Bytes data = paletteBlock(palette);
    BigEndianWriter(data).Write(indices);
    // Rows are exactly one width long here, without the padding that buildRaw adds.
    return dcBitmap{size.width, size.height, size.width, format8(palette), data}.toBlock();
}

Bytes dcBuildRunLength8(ByteSpan indices, Size size, std::span<const Pixel> palette) {
    if (!isValid8(indices, size, palette)) return {};
    Bytes data = paletteBlock(palette);
    BigEndianWriter writer(data);
    for (; !indices.empty(); indices = indices.subspan(size.width)) {
        const Bytes packets = encodeRow8(indices.first(size.width));
        // The length word counts bytes in this form. A row of 65,535 pixels without runs needs 512
        // count bytes as well, 66,047 in all, and is refused rather than stored with a cut-off
        // length.
        if (packets.size() > kMaxLengthWord) return {};
        writer.U16(packets.size());
        writer.Write(packets);
    }
    return dcBitmap{size.width, size.height, size.width, format8(palette) | dcFormat::kRunLength8, data}.toBlock();
}

Bytes dcPackBitmap(ByteSpan block) {
    std::optional<dcBitmap> bitmap = dcBitmap::parse(block);
    if (!bitmap || bitmap->packing() != 0) return {};
    // Goes in as the room available for the worst case and comes back from compress as the length
    // used.
    uLongf size = compressBound(bitmap->data.size());
    Bytes stream(size);
    if (compress(stream.data(), &size, bitmap->data.data(), bitmap->data.size()) != Z_OK) return {};

    Bytes data;
    BigEndianWriter writer(data);
    // The unpacked size has to be read before `data` is pointed at the packed bytes below.
    writer.U32(bitmap->data.size());
    writer.U32(size);
    writer.Write(ByteSpan(stream).first(size));
    bitmap->format |= dcFormat::kPackedZlib;
    bitmap->data = data;
    return bitmap->toBlock();
}
