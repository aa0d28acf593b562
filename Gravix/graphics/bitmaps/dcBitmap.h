#pragma once

// Engine bitmaps: stored blocks of an 8-byte big-endian header and pixel data that is raw, run-length encoded or
// packed. Every call checks a block against its size, so a damaged one gives an error code and does no harm.

#include <optional>

#include "Gravix/graphics/dcTypes.h"
#include "platform/graphics/Image.h"

// The fields of the format word.
namespace dcFormat {
inline constexpr unsigned kDepthMask = 0x0007;
inline constexpr unsigned k1Bit = 0;
inline constexpr unsigned k4Bit = 1;
inline constexpr unsigned k8Bit = 2;
inline constexpr unsigned k16Bit = 3;
inline constexpr unsigned k24Bit = 4;
inline constexpr unsigned k32Bit = 5;

inline constexpr unsigned kHasPalette = 0x0008;

inline constexpr unsigned kEncodingMask = 0x00F0;
inline constexpr unsigned kRunLength8 = 0x0010;
inline constexpr unsigned kRunLength16 = 0x0030;

inline constexpr unsigned kPackingMask = 0x0F00;
inline constexpr unsigned kPackedLZ = 0x0100;
inline constexpr unsigned kPackedZlib = 0x0300;
inline constexpr unsigned kPackedByName = 0x0F00;

inline constexpr unsigned kSwappedPixels = 0x1000;
inline constexpr unsigned kPremultiplied = 0x2000;
}  // namespace dcFormat

// A look at a bitmap: the header's fields and the data behind them, which stays its owner's.
struct dcBitmap {
    static constexpr std::size_t kHeaderSize = 8;
    // No picture the program stores is larger: pages and library pictures are the canvas at most, and pictures from
    // other programs are reduced to fit. A damaged header that claims more is refused before memory is asked for.
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;
    static constexpr bool canDescribe(Size size) {
        return !size.IsEmpty() && std::int64_t{size.width} * size.height <= kMaxPixels;
    }

    int width = 0;
    int height = 0;
    int rowBytes = 0;
    unsigned format = 0;
    ByteSpan data;

    // Nothing when the block is shorter than a header or its picture is empty or larger than kMaxPixels.
    static std::optional<dcBitmap> parse(ByteSpan block);
    // A block of its own with these fields and a copy of the data.
    Bytes toBlock() const;

    Size size() const { return {width, height}; }
    Rect bounds() const { return {0, 0, width, height}; }
    unsigned depthCode() const { return format & dcFormat::kDepthMask; }
    unsigned encoding() const { return format & dcFormat::kEncodingMask; }
    unsigned packing() const { return format & dcFormat::kPackingMask; }
    bool hasPalette() const { return format & dcFormat::kHasPalette; }
    bool isRunLength() const { return encoding() == dcFormat::kRunLength8 || encoding() == dcFormat::kRunLength16; }
    // 0 for a depth code that has no depth.
    int bitsPerPixel() const;
    // Whether the data from `offset` on holds all the raw rows that the header promises.
    bool holdsRawRows(std::size_t offset = 0) const;
};

// The size in a block's header; empty for an invalid block.
Size dcGetBitmapSize(ByteSpan bitmap);

// Unpacks LZ and zlib data, puts swapped pixels in order and widens 24 bits to 32. A failure changes nothing.
[[nodiscard]] Status dcUnpackBitmap(Bytes& bitmap);
// The bitmap itself, or for a zlib-packed one its inflated copy, kept in `storage`.
std::optional<dcBitmap> dcExpandBitmap(ByteSpan bitmap, Bytes& storage);
// Fills all of `destination`.
[[nodiscard]] Status dcUnpackLZ(MutableByteSpan destination, ByteSpan source);
// Swaps the bytes of every pixel in 16-bit run-length rows.
[[nodiscard]] Status dcSwapBitmapRows(MutableByteSpan rows, int height);

[[nodiscard]] Status dcDrawBitmap(ByteSpan bitmap, int x, int y, dcMode mode);
[[nodiscard]] Status dcDrawBitmapInRect(ByteSpan bitmap, const Rect& rect, dcMode mode, unsigned flags = 0);

// The three low bytes of a 32-bit mask pixel are, from the lowest, coverage, amount of `color` and amount of white.
// Draws into a 32-bit port regardless of its clip, and keeps its alpha bytes.
[[nodiscard]] Status dcDrawTintedMask(int x, int y, ByteSpan mask, const dcColor& color, const Rect* clip = nullptr);
constexpr Pixel dcMakeTintPixel(int coverage, int ink, int white) {
    return MakePixel(white, ink, coverage);
}

inline constexpr std::int64_t kDcPixelOutside = -1;
inline constexpr std::int64_t kDcPixelUncovered = -2;
// The stored value of one pixel of an unpacked bitmap, which is never negative, or one of the two answers above.
std::int64_t dcGetBitmapPixel(ByteSpan bitmap, int x, int y);

// Any bitmap as host-order pixels with straight alpha, showing what dcMode::kTransparent would draw. Empty on failure.
platform::Image dcDecodeBitmap(ByteSpan bitmap);
