/*
 * Draws stored bitmaps into the current port. Each call first has dcExpandBitmap check the block
 * and inflate zlib data, then works inside dcWithCurrentPort. Ordinary bitmaps are handed to the
 * port's drawPixels, while tinted masks are blended here pixel by pixel, straight into the port's
 * 32-bit pixels.
 */
#include "Gravix/graphics/dcContext.h"
#include "Gravix/graphics/dcGraphics.h"

namespace {

// `mask` is one stored pixel: an unused byte, then white, ink and coverage.
Pixel tinted(Pixel under, const std::uint8_t* mask, const dcColor& color) {
    const float white = mask[1];
    const float ink = mask[2];
    const float coverage = mask[3] / 255.0f;
    const auto mix = [&](int channel, int tint) {
        const float wanted = static_cast<float>(tint) / 255.0f * ink + white;
        // With channel 100, tint 255, ink 200, white 0 and coverage 51, the wanted value is 200
        // and the result 100 + 0.2 * 100 = 120. Ink and white add up and can pass 255, hence the
        // limit.
        return std::min(static_cast<int>(channel + coverage * (wanted - channel)), 255);
    };
    return MakePixel(mix(RedOf(under), color.red), mix(GreenOf(under), color.green), mix(BlueOf(under), color.blue),
                     AlphaOf(under));
}

[[nodiscard]] Status drawTinted(dcPort& port, Point at, const dcBitmap& mask, const dcColor& color, const Rect* clip) {
    if (port.getPixMap().isEmpty()) return kDcNoPixelAccess;
    if (port.depth() != 32) return kDcBadPort;

    const PixelView pixels = port.getPixMap().view();
    const Rect logical = port.coordinates().logicalRect();
    const Rect placed = Rect::At(at - logical.TopLeft(), mask.size());
    const Rect area = placed.Intersection(logical).Intersection(clip ? *clip : placed).Intersection(pixels.Bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        // The factor of type size_t comes first so that the row offset is not computed in int.
        const std::uint8_t* in =
            &mask.data[std::size_t{1} * (y - placed.top) * mask.rowBytes + 4 * (area.left - placed.left)];
        for (int x = area.left; x < area.right; ++x, in += 4)
            if (in[3] != 0) pixels.At(x, y) = tinted(pixels.At(x, y), in, color);
    }
    // The pixels were written behind the port's back, so it has to be told which area differs.
    port.pixelsChanged(area);
    return kNoError;
}

}  // namespace

// An invalid block gives an empty size here and is then refused by dcDrawBitmapInRect.
Status dcDrawBitmap(ByteSpan bitmap, int x, int y, dcMode mode) {
    return dcDrawBitmapInRect(bitmap, Rect::At({x, y}, dcGetBitmapSize(bitmap)), mode);
}

Status dcDrawBitmapInRect(ByteSpan block, const Rect& rect, dcMode mode, unsigned flags) {
    // Has to outlive `bitmap`, which may look at the inflated copy in it.
    Bytes storage;
    const std::optional<dcBitmap> bitmap = dcExpandBitmap(block, storage);
    if (!bitmap) return dcSetLastError(kDcBadBitmap);
    return dcWithCurrentPort([&](dcPort& port) { return port.drawPixels(*bitmap, rect, mode, flags); });
}

Status dcDrawTintedMask(int x, int y, ByteSpan block, const dcColor& color, const Rect* clip) {
    Bytes storage;
    const std::optional<dcBitmap> mask = dcExpandBitmap(block, storage);
    // dcExpandBitmap leaves LZ data packed, so that is refused here. drawTinted reads rows without
    // checking their length and depends on holdsRawRows.
    if (!mask || mask->packing() != 0 || mask->bitsPerPixel() != 32 || !mask->holdsRawRows())
        return dcSetLastError(kDcBadBitmap);
    return dcWithCurrentPort([&](dcPort& port) { return drawTinted(port, {x, y}, *mask, color, clip); });
}
