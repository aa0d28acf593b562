/*
 * Turns stored bitmap rows into pixels, either in a temporary buffer or straight in the
 * destination. A bitmap must pass dcCheckBitmapRows() first, because the address and palette
 * helpers rely on it. dcDrawBitmapRows() handles a few forms directly and sends the rest through
 * dcDecodedRows and dcTransferPixels(). dcDrawBitmapRowsDirectly() instead picks a kernel by
 * palette, encoding, depth and mode, and gives no value when it has none, so that its caller can
 * take another path.
 */
#include "Gravix/graphics/transfer/dcBitmapTransfer.h"

#include <cstring>

#include "Gravix/graphics/transfer/dcRowKernels.h"
#include "Gravix/graphics/transfer/dcRunLength.h"

namespace {

constexpr std::uint32_t kTwoWhite16 = 0x7FFF7FFF;

dcPalette paletteOf(const dcBitmap& bitmap) {
    // An unreadable palette becomes an empty one here, so this cannot be used to detect a bad
    // palette.
    return dcPalette::parse(bitmap.data).value_or(dcPalette());
}

// The byte that holds a pixel of raw rows.
const std::uint8_t* rawAddress(const dcBitmap& bitmap, Point at) {
    const std::size_t rows = bitmap.hasPalette() ? paletteOf(bitmap).rowsOffset : 0;
    // The division rounds down to the byte: in 1-bit rows x = 13 gives byte 1, and the caller
    // passes on the remaining 13 % 8 = 5 as the bit to start from.
    return bitmap.data.data() + rows + std::ptrdiff_t{at.y} * bitmap.rowBytes + at.x * bitmap.bitsPerPixel() / 8;
}

// Without a palette, the sixteen colours are greys from white to black.
dcTable32 nibbleColors(const dcBitmap& bitmap) {
    if (bitmap.hasPalette()) return dcPaletteToColorTable(paletteOf(bitmap));
    dcTable32 colors{};
    // Steps of 17 spread sixteen values over the full range: index 0 gives 255, index 1 gives 238
    // and index 15 gives 0.
    for (int i = 0; i < 16; ++i) colors[i] = MakePixel(255 - 17 * i, 255 - 17 * i, 255 - 17 * i);
    return colors;
}

// `read` gives pixel x of a stored row.
template <typename Word, typename Read>
void readRawRows(const dcPixelMap& out, const dcBitmap& bitmap, Point from, Read read) {
    // Addressed from column 0, because `read` is given the full x with from.x already in it.
    // Starting at from.x would count it twice.
    const std::uint8_t* first = rawAddress(bitmap, {0, from.y});
    const int width = out.width;
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* row = first + std::ptrdiff_t{y} * bitmap.rowBytes;
        Word* words = out.row<Word>(y);
        for (int x = 0; x < width; ++x) words[x] = static_cast<Word>(read(row, from.x + x));
    }
}

// Each case writes pixels of the size that decodedDepth() gives for the same bitmap, so the two
// must change together.
void decodeRaw(const dcPixelMap& out, const dcBitmap& bitmap, Point from) {
    using Row = const std::uint8_t*;
    switch (bitmap.depthCode()) {
        case dcFormat::k1Bit:
            return blitMask1To8(out, rawAddress(bitmap, from), bitmap.rowBytes, from.x % 8, 0xFF);
        case dcFormat::k4Bit:
            return readRawRows<Pixel>(out, bitmap, from, [colors = nibbleColors(bitmap)](Row row, int x) {
                // The left pixel of a pair is in the high half of the byte: x = 4 reads the upper
                // four bits of byte 2, and x = 5 the lower four.
                return colors[row[x / 2] >> (x % 2 ? 0 : 4) & 15];
            });
        case dcFormat::k8Bit:
            // Without a palette the indices are kept as bytes, and are not turned into colours
            // here.
            if (!bitmap.hasPalette()) return blitCopy8(out, rawAddress(bitmap, from), bitmap.rowBytes);
            return blitLookup8To32(out, rawAddress(bitmap, from), bitmap.rowBytes,
                                   dcPaletteToColorTable(paletteOf(bitmap)));
        case dcFormat::k16Bit:
            // The high byte is stored first. Joining the bytes by hand, 0x12 and 0x34 to 0x1234,
            // gives the same value on any host.
            return readRawRows<std::uint16_t>(out, bitmap, from,
                                              [](Row row, int x) { return row[2 * x] << 8 | row[2 * x + 1]; });
        case dcFormat::k24Bit:
            return readRawRows<Pixel>(out, bitmap, from, [](Row row, int x) {
                return MakePixel(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
            });
        default:
            return readRawRows<Pixel>(out, bitmap, from, [](Row row, int x) {
                const Row p = row + 4 * x;
                // The byte stored first goes in last, after the three colour bytes.
                return MakePixel(p[1], p[2], p[3], p[0]);
            });
    }
}

// The depth of the buffer that decodeRaw() and the run-length decoders write. Masks and bytes
// without a palette stay at 8 bits and 16-bit pixels at 16; 4-bit, 24-bit, 32-bit and paletted
// bytes all become 32.
int decodedDepth(const dcBitmap& bitmap) {
    if (bitmap.depthCode() == dcFormat::k16Bit) return 16;
    if (bitmap.depthCode() == dcFormat::k1Bit) return 8;
    return bitmap.depthCode() == dcFormat::k8Bit && !bitmap.hasPalette() ? 8 : 32;
}

// The paths into off-screen pixels that need no decoding first. Each fills all of `destination` with the part of the
// bitmap that starts at `from`; 0 is the index that transparent modes leave out.

[[nodiscard]] Status drawMask1To8(const dcPixelMap& destination, const dcBitmap& bitmap, Point from,
                                  std::uint8_t maskValue) {
    blitMask1To8(destination, rawAddress(bitmap, from), bitmap.rowBytes, from.x % 8, maskValue);
    return kNoError;
}

[[nodiscard]] Status drawTransparent8To8(const dcPixelMap& destination, const dcBitmap& bitmap, Point from) {
    blitCopy8Transparent(destination, rawAddress(bitmap, from), bitmap.rowBytes);
    return kNoError;
}

[[nodiscard]] Status drawCopy8To8(const dcPixelMap& destination, const dcBitmap& bitmap, Point from) {
    blitCopy8(destination, rawAddress(bitmap, from), bitmap.rowBytes);
    return kNoError;
}

[[nodiscard]] Status drawRunLength8To8(const dcPixelMap& destination, const dcBitmap& bitmap, Point from, dcMode mode,
                                       unsigned flags) {
    const auto decoder = flags & kDcMirror ? blitRunLength8Mirrored : blitRunLength8;
    return decoder(destination, bitmap, from, mode, flags);
}

// Raw 8-bit rows through the palette, by the kernel for the destination's depth.
template <typename Kernel16, typename Kernel32>
[[nodiscard]] Status lookUpRaw8(const dcPixelMap& destination, const dcBitmap& bitmap, Point from, Kernel16 kernel16,
                                Kernel32 kernel32) {
    const dcPalette palette = paletteOf(bitmap);
    const std::uint8_t* source = rawAddress(bitmap, from);
    // Every depth other than 16 is taken as 32, so 8-bit destinations must be turned away before
    // this, as dcDrawBitmapRowsDirectly() does.
    if (destination.depth == 16)
        kernel16(destination, source, bitmap.rowBytes, dcPaletteTo16Table(palette));
    else
        kernel32(destination, source, bitmap.rowBytes, dcPaletteTo32Table(palette));
    return kNoError;
}

[[nodiscard]] Status drawPaletted8ToDirect(const dcPixelMap& destination, const dcBitmap& bitmap, Point from) {
    return lookUpRaw8(destination, bitmap, from, blitLookup8To16, blitLookup8To32);
}

[[nodiscard]] Status drawPalettedTransparent8ToDirect(const dcPixelMap& destination, const dcBitmap& bitmap,
                                                      Point from) {
    return lookUpRaw8(destination, bitmap, from, blitLookup8To16Transparent, blitLookup8To32Transparent);
}

[[nodiscard]] Status drawRunLengthPaletted8ToDirect(const dcPixelMap& destination, const dcBitmap& bitmap, Point from,
                                                    dcMode mode, unsigned flags) {
    const dcPalette palette = paletteOf(bitmap);
    return destination.depth == 16
               ? blitRunLength8Lookup16(destination, bitmap, from, dcPaletteTo16Table(palette), mode, flags)
               : blitRunLength8Lookup32(destination, bitmap, from, dcPaletteTo32Table(palette), mode, flags);
}

}  // namespace

Status dcCheckBitmapRows(const dcBitmap& bitmap) {
    if (bitmap.packing() != 0 || bitmap.bitsPerPixel() == 0 || bitmap.size().IsEmpty()) return kDcBadBitmap;
    // Must come before paletteOf() is used below, which would hide a palette that does not parse.
    if (bitmap.hasPalette() && !dcPalette::parse(bitmap.data)) return kDcBadBitmap;
    // Run-length data returns before the raw row check, since its rows have no fixed length. Only
    // the depth is checked here; faults in the data itself come back as the decoder's status.
    if (bitmap.encoding() == dcFormat::kRunLength16)
        return bitmap.depthCode() == dcFormat::k16Bit ? kNoError : kDcBadData;
    if (bitmap.encoding() == dcFormat::kRunLength8)
        return bitmap.depthCode() == dcFormat::k8Bit ? kNoError : kDcBadBitmap;
    return bitmap.holdsRawRows(bitmap.hasPalette() ? paletteOf(bitmap).rowsOffset : 0) ? kNoError : kDcBadBitmap;
}

bool dcIsBlended(const dcBitmap& bitmap, dcMode mode) {
    return bitmap.depthCode() == dcFormat::k32Bit && mode == dcMode::kTransparent;
}

dcDecodedRows::dcDecodedRows(const dcBitmap& bitmap, const Rect& part, dcMode mode, unsigned flags)
    : mPixels(part.GetSize(), decodedDepth(bitmap)), mMode(mode), mIsMask(bitmap.depthCode() == dcFormat::k1Bit) {
    const Point from = part.TopLeft();
    if (bitmap.encoding() == dcFormat::kRunLength16) {
        // Uncovered columns stay white, and must show the destination.
        if (mode == dcMode::kCopy) mMode = dcMode::kTransparent;
        // Has to happen before decoding, because the decoder leaves the uncovered columns as they
        // are.
        mPixels.fill(kTwoWhite16);
        mStatus = blitRunLength16(map(), bitmap, from);
    } else if (!bitmap.isRunLength()) {
        decodeRaw(map(), bitmap, from);
    } else if (bitmap.hasPalette()) {
        const dcTable32 colors = dcPaletteToColorTable(paletteOf(bitmap));
        // Decoded as a plain copy whatever the mode. The real mode is kept in mMode and applied
        // once, when dcTransferPixels() combines the rows with the destination.
        mStatus = blitRunLength8Lookup32(map(), bitmap, from, colors, dcMode::kCopy, flags);
    } else {
        mStatus = drawRunLength8To8(map(), bitmap, from, dcMode::kCopy, flags);
    }
}

Status dcDrawBitmapRows(const dcPixelMap& destination, const dcBitmap& bitmap, Point from, dcMode mode,
                        unsigned flags) {
    // Tested first, so a 32-bit bitmap in transparent mode is blended by its alpha at any
    // destination depth and does not reach the paths below.
    if (dcIsBlended(bitmap, mode)) {
        blitBlendStored(destination, rawAddress(bitmap, from), bitmap.rowBytes,
                        bitmap.format & dcFormat::kPremultiplied);
        return kNoError;
    }
    // Drawn without a buffer: the columns that the data does not cover simply keep what the
    // destination had.
    if (bitmap.encoding() == dcFormat::kRunLength16 && destination.depth == 16)
        return blitRunLength16(destination, bitmap, from);
    if (bitmap.depthCode() == dcFormat::k32Bit && destination.depth == 32 && mode == dcMode::kCopy) {
        // decodeRaw() writes whole 32-bit pixels here, hence the test of the destination's depth.
        // The rows are sure to be raw, as dcCheckBitmapRows() refuses run-length data at this
        // depth.
        decodeRaw(destination, bitmap, from);
        return kNoError;
    }

    // The part has the destination's own size, so nothing is scaled. From (10, 20) into 64 by 32
    // pixels, it covers columns 10 to 73 and rows 20 to 51.
    dcDecodedRows rows(bitmap, Rect::At(from, destination.size()), mode, flags);
    // When decoding fails, the destination is left as it was and the decoder's status is returned.
    if (rows.status() == kNoError) dcTransferPixels(destination, destination.bounds(), rows.into(destination.bounds()));
    return rows.status();
}

std::optional<Status> dcDrawBitmapRowsDirectly(const dcPixelMap& destination, const dcBitmap& bitmap, Point from,
                                               dcMode mode, unsigned flags, std::uint8_t maskValue) {
    const bool hasBytes = bitmap.depthCode() == dcFormat::k8Bit;
    const bool transparent = mode == dcMode::kTransparent;
    if (bitmap.hasPalette()) {
        // No value means that nothing was drawn. A returned status, even an error, means that the
        // bitmap was dealt with here.
        if (!hasBytes || destination.depth == 8) return std::nullopt;
        if (bitmap.isRunLength()) return drawRunLengthPaletted8ToDirect(destination, bitmap, from, mode, flags);
        // An encoding that is neither raw nor run-length is an error, not a case for another path.
        if (bitmap.encoding() != 0) return kDcBadBitmap;
        return transparent ? drawPalettedTransparent8ToDirect(destination, bitmap, from)
                           : drawPaletted8ToDirect(destination, bitmap, from);
    }
    // From here on there is no palette, so the stored values can only go to a destination of 8-bit
    // indices.
    if (destination.depth != 8) return std::nullopt;
    if (hasBytes && bitmap.isRunLength()) return drawRunLength8To8(destination, bitmap, from, mode, flags);

    if (bitmap.depthCode() == dcFormat::k1Bit && transparent) return drawMask1To8(destination, bitmap, from, maskValue);
    if (hasBytes && transparent) return drawTransparent8To8(destination, bitmap, from);
    if (hasBytes && mode == dcMode::kCopy) return drawCopy8To8(destination, bitmap, from);
    // Reached, for example, by a 1-bit bitmap in copy mode, or by raw bytes in a mode other than
    // copy and transparent.
    return std::nullopt;
}
