/*
 * Walks run-length rows from the first one down, since each row's place follows from the lengths
 * before it, and writes the columns that fall in the wanted part. The 8-bit entry points differ in
 * their lookup and their test for clear runs, and share decodeRows8 and decodeRow8. The 16-bit
 * form is split into packets by dcForEachPacket16, which other code can call with its own visitor.
 * Damage is found along the way, so what was drawn or visited before it stays.
 */
#include "Gravix/graphics/transfer/dcRunLength.h"

#include "platform/base/BigEndian.h"

namespace {

using platform::BigEndianReader;

constexpr int kRunFlag8 = 0x80;
constexpr int kRunFlag16 = 0x8000;
constexpr int kMaxColumn = 0x20000;

// Decodes the columns of `part` into `out`, from its far end when mirrored. A row must cover the picture's width.
template <typename Word, typename Lookup, typename IsClear>
bool decodeRow8(Word* out, ByteSpan row, const Rect& part, int width, bool mirrored, Lookup lookup, IsClear isClear) {
    BigEndianReader packets(row);
    int column = 0;
    while (column < part.right && packets.Remaining() > 0) {
        const int control = packets.U8();
        // The low seven bits are the count less one: 0x83 is a run of 4, and 128 pixels is the
        // most a packet covers.
        const int count = (control & ~kRunFlag8) + 1;
        const bool isRun = control & kRunFlag8;
        // The reader has to be checked before `values[0]` is used, as a packet that is cut short
        // may have no byte there.
        const ByteSpan values = packets.Take(isRun ? 1 : count);
        if (!packets.Ok()) return false;

        // Zeros among literal pixels are drawn; the clear test applies to runs. A clear run still
        // moves `column` on.
        if (!isRun || !isClear(values[0])) {
            // A packet may stick out of the part on either side. If the part starts at column 10,
            // five literal pixels from column 8 write columns 10 to 12 from values 2 to 4.
            const int end = std::min(column + count, part.right);
            for (int x = std::max(column, part.left); x < end; ++x)
                out[mirrored ? part.right - 1 - x : x - part.left] = lookup(values[isRun ? 0 : x - column]);
        }
        column += count;
    }
    // Columns past the picture's width may be missing from the row, and their pixels then keep
    // what they had.
    return column >= std::min(part.right, width);
}

template <typename Word, typename Lookup, typename IsClear>
[[nodiscard]] Status decodeRows8(const dcPixelMap& destination, const dcBitmap& bitmap, Point from, unsigned flags,
                                 Lookup lookup, IsClear isClear) {
    const bool mirrored = flags & kDcMirror;
    const bool flipped = flags & kDcFlip;
    // The row bytes of a run-length picture are the length of its rows in pixels.
    if (mirrored) from.x = bitmap.rowBytes - from.x - destination.width;
    if (flipped) from.y = bitmap.height - from.y - destination.height;
    // From here on, columns and rows count as stored. With rows of 100 pixels, a mirrored part 30
    // wide shown at 10 is stored in columns 60 to 89, and 89 goes to its left edge.
    const Rect part = Rect::At(from, destination.size());

    BigEndianReader rows(bitmap.data);
    // The palette block opens with the offset of the rows from the start of the data. Its colours
    // are not needed, since `lookup` supplies the output words.
    if (bitmap.hasPalette()) rows.Seek(rows.U16());
    for (int y = 0; y < part.bottom; ++y) {
        const ByteSpan row = rows.Take(rows.U16());
        if (!rows.Ok()) return kDcBadData;
        if (y < part.top) continue;
        Word* out = destination.row<Word>(flipped ? part.bottom - 1 - y : y - part.top);
        if (!decodeRow8(out, row, part, bitmap.width, mirrored, lookup, isClear)) return kDcBadData;
    }
    return kNoError;
}

template <typename Word>
[[nodiscard]] Status lookUpRows8(const dcPixelMap& destination, const dcBitmap& bitmap, Point from,
                                 const std::array<Word, 256>& table, dcMode mode, unsigned flags) {
    // The table entry decides, not the index: a run of index 5 is left out if entry 5 is 0, and a
    // run of index 0 is drawn if entry 0 is not.
    return decodeRows8<Word>(
        destination, bitmap, from, flags, [&](std::uint8_t index) { return table[index]; },
        [&](std::uint8_t index) { return mode == dcMode::kTransparent && table[index] == 0; });
}

bool visitRow16(ByteSpan row, Point start, const std::function<void(const dcPacket16&)>& visit) {
    BigEndianReader packets(row);
    while (packets.Remaining() > 0) {
        const int control = packets.U16();
        const int gap = packets.U16();
        const int count = control & ~kRunFlag16;
        const bool isRun = control & kRunFlag16;
        const int stored = isRun ? 1 : count;
        // Three literal pixels take 8 bytes and a run takes 4. The minimum of two pixels makes a
        // packet with a count of 0 take 4 bytes as well.
        const ByteSpan padded = packets.Take(2 * std::max(2, stored + stored % 2));
        // A packet can add 0x7FFF + 0xFFFF columns in 8 bytes, so the longest row could carry
        // `start.x` past the range of int. Stopping at kMaxColumn prevents that.
        if (!packets.Ok() || start.x > kMaxColumn) return false;
        visit({start, count, isRun, padded.first(2 * stored)});
        start.x += count + gap;
    }
    return true;
}

}  // namespace

Status blitRunLength8(const dcPixelMap& destination, const dcBitmap& bitmap, Point from, dcMode mode, unsigned flags) {
    return decodeRows8<std::uint8_t>(
        destination, bitmap, from, flags & ~kDcMirror, [](std::uint8_t index) { return index; },
        [mode](std::uint8_t index) { return mode != dcMode::kCopy && index == 0; });
}

Status blitRunLength8Mirrored(const dcPixelMap& destination, const dcBitmap& bitmap, Point from, dcMode mode,
                              unsigned flags) {
    return decodeRows8<std::uint8_t>(
        destination, bitmap, from, flags | kDcMirror, [](std::uint8_t index) { return index; },
        [mode](std::uint8_t index) { return mode != dcMode::kCopy && index == 0; });
}

Status blitRunLength8Lookup16(const dcPixelMap& destination, const dcBitmap& bitmap, Point from, const dcTable16& table,
                              dcMode mode, unsigned flags) {
    return lookUpRows8(destination, bitmap, from, table, mode, flags);
}

Status blitRunLength8Lookup32(const dcPixelMap& destination, const dcBitmap& bitmap, Point from, const dcTable32& table,
                              dcMode mode, unsigned flags) {
    return lookUpRows8(destination, bitmap, from, table, mode, flags);
}

Status blitRunLength16(const dcPixelMap& destination, const dcBitmap& bitmap, Point from) {
    const Rect part = Rect::At(from, destination.size());
    // Gaps and empty rows bring no packet, so the destination shows through them.
    return dcForEachPacket16(bitmap.data, part.top, part.bottom, [&](const dcPacket16& packet) {
        std::uint16_t* out = destination.row<std::uint16_t>(packet.start.y - part.top);
        const int end = std::min(packet.start.x + packet.count, part.right);
        for (int x = std::max(packet.start.x, part.left); x < end; ++x)
            out[x - part.left] = packet.at(x - packet.start.x);
    });
}

Status dcForEachPacket16(ByteSpan rows, int top, int bottom, const std::function<void(const dcPacket16&)>& visit) {
    BigEndianReader records(rows);
    for (int y = 0; y < bottom; ++y) {
        const std::size_t length = records.U16();
        const int firstColumn = records.U16();
        const ByteSpan row = records.Take(4 * length);
        if (!records.Ok()) return kDcBadData;
        // The loop's own step counts as one of the empty rows: a 4 read at row 3 leads on to row
        // 8.
        if (length == 0)
            y += firstColumn;
        else if (y >= top && !visitRow16(row, {firstColumn, y}, visit))
            return kDcBadData;
    }
    return kNoError;
}
