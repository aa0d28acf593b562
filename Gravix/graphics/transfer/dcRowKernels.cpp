/*
 * Copies, looks up, masks and blends rows straight into a destination map. The lookups share
 * translateRows, whose template flag decides whether source value 0 is skipped. Both blend entry
 * points go through blendRows, which passes each row to blendRow and on to the vector code in
 * groups of kVectorPixels. The destination's size alone sets how much is read, so the source must
 * cover it, and the copy, lookup and mask loops take the destination's depth as given.
 */
#include "Gravix/graphics/transfer/dcRowKernels.h"

#include <bit>
#include <cstring>
#include <vector>

#include "Gravix/graphics/transfer/dcPixelWords.h"
#include "platform/graphics/Vectors.h"

namespace {

using platform::ChannelVector;
using platform::kVectorPixels;
using platform::PixelVector;

static_assert(std::endian::native == std::endian::little, "the blending loop picks channels by their place in memory");

// The test is on the source value, not on what `lookup` makes of it: a nonzero index whose table
// entry is 0 is still written.
template <bool kSkipZero, typename Word, typename Lookup>
void translateRows(const dcPixelMap& destination, const std::uint8_t* source, int stride, Lookup lookup) {
    const int width = destination.width;
    for (int y = 0; y < destination.height; ++y) {
        const std::uint8_t* in = source + std::ptrdiff_t{y} * stride;
        Word* out = destination.row<Word>(y);
        for (int x = 0; x < width; ++x)
            if (!kSkipZero || in[x] != 0) out[x] = lookup(in[x]);
    }
}

// `Word` is deduced from the table, so a 16-bit table needs a 16-bit destination and a 32-bit
// table a 32-bit one.
template <bool kSkipZero, typename Word>
void lookUpRows(const dcPixelMap& destination, const std::uint8_t* source, int stride,
                const std::array<Word, 256>& table) {
    translateRows<kSkipZero, Word>(destination, source, stride, [&](std::uint8_t index) { return table[index]; });
}

// Works on blue and red, then on green and alpha, each pair in the two lanes of a pixel.
template <bool kStored, bool kPremultiplied>
[[gnu::always_inline]] inline void blendVector(Pixel* out, const std::uint8_t* in) {
    PixelVector source;
    ChannelVector under;
    // Copying with memcpy lets a row start at an address that is not aligned for a vector.
    std::memcpy(&source, in, sizeof source);
    std::memcpy(&under, out, sizeof under);

    // Stored bytes A, R, G, B load as 0xBBGGRRAA. Turning that by 16 bits gives 0xRRAABBGG, with
    // blue and red in the high bytes of the lanes and green and alpha in the low ones. Host order,
    // 0xAARRGGBB, has the pairs the other way round.
    const PixelVector lanes = kStored ? source << 16 | source >> 16 : source;
    const ChannelVector low = reinterpret_cast<ChannelVector>(lanes) & 0xFF;
    const ChannelVector high = reinterpret_cast<ChannelVector>(lanes) >> 8;
    const ChannelVector blueRed = kStored ? high : low;
    const auto greenAlpha = reinterpret_cast<PixelVector>(kStored ? low : high);
    // Alpha goes into both lanes, so that one multiplication weights both channels of a pair.
    const auto alpha = reinterpret_cast<ChannelVector>((greenAlpha & 0xFFFF0000) | greenAlpha >> 16);

    // `alpha ^ 255` is 255 - alpha. The two weights add up to 255, so a lane reaches at most 255 *
    // 255 + 128 = 65153 and fits 16 bits. With alpha 128, 200 over 100 gives 12700 + 25600 + 128 =
    // 38428, which the division makes 150.
    ChannelVector first = (under & 0xFF) * (alpha ^ 255) + 128;
    ChannelVector second = (under >> 8) * (alpha ^ 255) + 128;
    if constexpr (!kPremultiplied) {
        first += blueRed * alpha;
        // The alpha lane counts as 255 here, so that alpha is added whole and not multiplied by
        // itself.
        second += reinterpret_cast<ChannelVector>(greenAlpha | 0x00FF0000) * alpha;
    }
    // Exact division by 255.
    first = (first + (first >> 8)) >> 8;
    second = (second + (second >> 8)) >> 8;
    if constexpr (kPremultiplied) {
        first += blueRed;
        second += reinterpret_cast<ChannelVector>(greenAlpha);
        // A colour brighter than its alpha allows stops at 255.
        first = (first | -(first >> 8)) & 0xFF;
        // This needs no mask, because the shift by 8 below pushes the surplus bits out of the
        // lane.
        second |= -(second >> 8);
    }
    const ChannelVector result = first | second << 8;
    std::memcpy(out, &result, sizeof result);
}

template <bool kStored, bool kPremultiplied>
[[gnu::always_inline]] inline void blendRowAs(Pixel* out, const std::uint8_t* in, int count) {
    for (; count >= kVectorPixels; count -= kVectorPixels, out += kVectorPixels, in += sizeof(PixelVector))
        blendVector<kStored, kPremultiplied>(out, in);
    if (count == 0) return;

    // The tail goes through zero-filled buffers of full vector size, so nothing past the row's end
    // is read or written. The spare pixels are blended and dropped.
    Pixel lastOut[kVectorPixels] = {};
    std::uint8_t lastIn[sizeof lastOut] = {};
    std::memcpy(lastOut, out, count * sizeof(Pixel));
    std::memcpy(lastIn, in, count * sizeof(Pixel));
    blendVector<kStored, kPremultiplied>(lastOut, lastIn);
    std::memcpy(out, lastOut, count * sizeof(Pixel));
}

VECTOR_CLONES void blendRow(Pixel* out, const std::uint8_t* in, int count, bool stored, bool premultiplied) {
    // Both flags become template arguments once a row, which keeps their tests out of the pixel
    // loop.
    if (stored)
        premultiplied ? blendRowAs<true, true>(out, in, count) : blendRowAs<true, false>(out, in, count);
    else
        premultiplied ? blendRowAs<false, true>(out, in, count) : blendRowAs<false, false>(out, in, count);
}

void blendRows(const dcPixelMap& destination, const std::uint8_t* source, int stride, bool stored, bool premultiplied) {
    std::vector<Pixel> widened(destination.depth == 32 ? 0 : destination.width);
    for (int y = 0; y < destination.height; ++y) {
        const std::uint8_t* in = source + std::ptrdiff_t{y} * stride;
        if (destination.depth == 32) {
            blendRow(destination.row<Pixel>(y), in, destination.width, stored, premultiplied);
            continue;
        }
        for (int x = 0; x < destination.width; ++x) widened[x] = dcLoadPixel(destination, x, y);
        blendRow(widened.data(), in, destination.width, stored, premultiplied);
        // A pixel that the blend leaves equal keeps its exact word. Storing it again would convert
        // it, and a 16-bit word could lose its top bit, which holds no colour.
        for (int x = 0; x < destination.width; ++x)
            if (widened[x] != dcLoadPixel(destination, x, y)) dcStorePixel(destination, x, y, widened[x]);
    }
}

}  // namespace

void blitCopy8(const dcPixelMap& destination, const std::uint8_t* source, int stride) {
    for (int y = 0; y < destination.height; ++y)
        std::memcpy(destination.address(0, y), source + std::ptrdiff_t{y} * stride, destination.width);
}

void blitLookup8To16(const dcPixelMap& destination, const std::uint8_t* source, int stride, const dcTable16& table) {
    lookUpRows<false>(destination, source, stride, table);
}

void blitLookup8To32(const dcPixelMap& destination, const std::uint8_t* source, int stride, const dcTable32& table) {
    lookUpRows<false>(destination, source, stride, table);
}

void blitCopy8Transparent(const dcPixelMap& destination, const std::uint8_t* source, int stride) {
    translateRows<true, std::uint8_t>(destination, source, stride, [](std::uint8_t index) { return index; });
}

void blitLookup8To16Transparent(const dcPixelMap& destination, const std::uint8_t* source, int stride,
                                const dcTable16& table) {
    lookUpRows<true>(destination, source, stride, table);
}

void blitLookup8To32Transparent(const dcPixelMap& destination, const std::uint8_t* source, int stride,
                                const dcTable32& table) {
    lookUpRows<true>(destination, source, stride, table);
}

void blitMask1To8(const dcPixelMap& destination, const std::uint8_t* source, int stride, int bitOffset,
                  std::uint8_t value) {
    // Bits count from the top of each byte: with `bitOffset` 10, the first pixel tests byte 1
    // against 0x20. A 0 bit leaves its pixel alone.
    for (int y = 0; y < destination.height; ++y) {
        const std::uint8_t* in = source + std::ptrdiff_t{y} * stride;
        std::uint8_t* out = destination.address(0, y);
        for (int x = 0, bit = bitOffset; x < destination.width; ++x, ++bit)
            if (in[bit / 8] & 0x80 >> bit % 8) out[x] = value;
    }
}

void blitBlendStored(const dcPixelMap& destination, const std::uint8_t* source, int stride, bool premultiplied) {
    blendRows(destination, source, stride, true, premultiplied);
}

void blitBlend(const dcPixelMap& destination, PixelView source, bool premultiplied) {
    const dcPixelMap bytes = dcPixelMap::of(source);
    blendRows(destination, bytes.base, bytes.rowBytes, false, premultiplied);
}
