// Packed data begins with its unpacked size. Six unused bytes and an LZ stream follow, or the size of a zlib stream
// and that stream.

#include <zlib.h>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/transfer/dcRunLength.h"
#include "platform/base/BigEndian.h"

namespace {

using platform::BigEndianReader;

constexpr std::size_t kWindowSize = 1024;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 66;
constexpr std::size_t kUnusedLZBytes = 6;

// No stream unpacks to more than this many times its size, so a larger claim is refused before memory is asked for.
constexpr std::size_t kMaxLZRatio = kMaxMatch / 2;
constexpr std::size_t kMaxZlibRatio = 1032;

constexpr unsigned kFormMask = dcFormat::kEncodingMask | dcFormat::kDepthMask;

[[nodiscard]] Status inflateRows(ByteSpan packed, Bytes& rows) {
    BigEndianReader reader(packed);
    const std::size_t size = reader.U32();
    const ByteSpan stream = reader.Take(reader.U32());
    if (!reader.Ok() || size > stream.size() * kMaxZlibRatio) return kDcBadData;
    rows.resize(size);
    uLongf inflated = size;
    const bool whole = uncompress(rows.data(), &inflated, stream.data(), stream.size()) == Z_OK && inflated == size;
    return whole ? kNoError : kDcBadData;
}

[[nodiscard]] Status unpackLZRows(ByteSpan packed, Bytes& rows) {
    BigEndianReader reader(packed);
    const std::size_t size = reader.U32();
    reader.Skip(kUnusedLZBytes);
    if (!reader.Ok() || size > reader.Remaining() * kMaxLZRatio) return kDcBadData;
    rows.resize(size);
    return dcUnpackLZ(rows, reader.Take(reader.Remaining()));
}

// Each of these steps leaves `bitmap` looking at `rows`.

[[nodiscard]] Status removePacking(dcBitmap& bitmap, Bytes& rows) {
    // Decompressors that are called by name would be plug-ins, and there are none.
    if (bitmap.packing() == dcFormat::kPackedByName) return kDcNoDecompressor;
    if (bitmap.packing() != dcFormat::kPackedZlib && bitmap.packing() != dcFormat::kPackedLZ) return kNoError;
    const Status status =
        bitmap.packing() == dcFormat::kPackedZlib ? inflateRows(bitmap.data, rows) : unpackLZRows(bitmap.data, rows);
    bitmap.format &= ~dcFormat::kPackingMask;
    bitmap.data = rows;
    return status;
}

[[nodiscard]] Status swapPixels(dcBitmap& bitmap, Bytes& rows) {
    rows = Bytes(bitmap.data.begin(), bitmap.data.end());
    bitmap.format &= ~dcFormat::kSwappedPixels;
    bitmap.data = rows;
    return dcSwapBitmapRows(rows, bitmap.height);
}

[[nodiscard]] Status widenTo32(dcBitmap& bitmap, Bytes& rows) {
    if (!bitmap.holdsRawRows()) return kDcBadBitmap;
    Bytes wide(std::size_t{4} * bitmap.width * bitmap.height, 0xFF);
    for (std::size_t y = 0, out = 0; std::cmp_less(y, bitmap.height); ++y)
        for (int x = 0; x < bitmap.width; ++x, out += 4)
            std::copy_n(&bitmap.data[y * bitmap.rowBytes + 3 * x], 3, &wide[out + 1]);
    rows = std::move(wide);
    bitmap.rowBytes = 4 * bitmap.width;
    bitmap.format = (bitmap.format & ~dcFormat::kDepthMask) | dcFormat::k32Bit;
    bitmap.data = rows;
    return kNoError;
}

[[nodiscard]] Status unpack(dcBitmap& bitmap, Bytes& rows) {
    if (const Status status = removePacking(bitmap, rows)) return status;
    if (bitmap.packing() != 0) return kNoError;
    const unsigned form = bitmap.format & (kFormMask | dcFormat::kSwappedPixels);
    if (form == (dcFormat::kRunLength16 | dcFormat::k16Bit | dcFormat::kSwappedPixels)) return swapPixels(bitmap, rows);
    return form == dcFormat::k24Bit ? widenTo32(bitmap, rows) : kNoError;
}

}  // namespace

Status dcUnpackBitmap(Bytes& block) {
    std::optional<dcBitmap> bitmap = dcBitmap::parse(block);
    if (!bitmap) return dcSetLastError(kDcBadBitmap);
    const unsigned storedFormat = bitmap->format;
    Bytes rows;
    if (const Status status = unpack(*bitmap, rows)) return dcSetLastError(status);

    if (bitmap->format != storedFormat) {
        Bytes unpacked = bitmap->toBlock();
        if (unpacked.empty()) return dcSetLastError(kDcBadBitmap);
        block = std::move(unpacked);
    }
    return dcSetLastError(kNoError);
}

std::optional<dcBitmap> dcExpandBitmap(ByteSpan block, Bytes& storage) {
    std::optional<dcBitmap> bitmap = dcBitmap::parse(block);
    if (bitmap && bitmap->packing() == dcFormat::kPackedZlib && removePacking(*bitmap, storage) != kNoError)
        return std::nullopt;
    return bitmap;
}

// A flag byte describes eight items, from its lowest bit: a literal byte for 1, and for 0 a word of six bits of length
// and ten of position in a ring that starts full of zeros and is first written kMaxMatch bytes before its end.
Status dcUnpackLZ(MutableByteSpan destination, ByteSpan source) {
    BigEndianReader reader(source);
    unsigned flags = 1;
    for (std::size_t done = 0; done < destination.size() && reader.Ok(); flags >>= 1) {
        if (flags == 1) flags = reader.U8() | 0x100;
        if (flags & 1) {
            destination[done++] = reader.U8();
            continue;
        }
        const std::size_t match = reader.U16();
        const std::size_t distance = (done - (match + kMaxMatch) - 1) % kWindowSize + 1;
        const std::size_t end = std::min(done + match / kWindowSize + kMinMatch, destination.size());
        for (; done < end; ++done) destination[done] = done >= distance ? destination[done - distance] : 0;
    }
    return reader.Ok() ? kNoError : kDcBadData;
}

Status dcSwapBitmapRows(MutableByteSpan rows, int height) {
    return dcForEachPacket16(rows, 0, height, [rows](const dcPacket16& packet) {
        const MutableByteSpan pixels = rows.subspan(packet.pixels.data() - rows.data(), packet.pixels.size());
        for (std::size_t i = 0; i < pixels.size(); i += 2) std::swap(pixels[i], pixels[i + 1]);
    });
}
