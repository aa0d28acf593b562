/*
 * Makes ports over off-screen pixels, which are the port's own buffer or a span that the creator
 * supplies. create() checks size, depth and span before the constructor runs, so the constructor
 * builds its pixel map unchecked.
 */
#include "Gravix/graphics/ports/dcMemoryPort.h"

#include <new>

#include "Gravix/graphics/transfer/dcBitmapTransfer.h"

std::unique_ptr<dcMemoryPort> dcMemoryPort::create(Size size, int depth, MutableByteSpan pixels) {
    if (depth == 24) depth = 32;
    if (size.IsEmpty() || !dcPixelBuffer::canHold(size) || (depth != 8 && depth != 16 && depth != 32)) return nullptr;

    // Rows lie without padding: 10 by 4 pixels at depth 16 need 2 * 10 * 4 = 80 bytes, at an even
    // address.
    const std::size_t wordSize = depth / 8;
    const bool aligned = reinterpret_cast<std::uintptr_t>(pixels.data()) % wordSize == 0;
    if (!pixels.empty() && (!aligned || pixels.size() < wordSize * size.width * size.height)) return nullptr;
    try {
        return std::unique_ptr<dcMemoryPort>(new dcMemoryPort(size, depth, pixels));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// mOwnPixels is declared before mPixels and so exists when its map is taken.
dcMemoryPort::dcMemoryPort(Size size, int depth, MutableByteSpan pixels)
    : dcPort(Rect::OfSize(size), depth),
      mOwnPixels(pixels.empty() ? size : Size{}, depth),
      mPixels(pixels.empty() ? mOwnPixels.map()
                             : dcPixelMap{pixels.data(), size.width, size.height, size.width * depth / 8, depth}) {}

dcColor dcMemoryPort::recorded(const dcColor& color) const {
    constexpr int kPlainColorIndex = 2;
    return color.paletteIndex() == kPlainColorIndex ? color : kDcBlack;
}

Status dcMemoryPort::drawRows(const dcPixelMap& part, const dcBitmap& bitmap, Point from, dcMode mode, unsigned flags) {
    const auto maskValue = static_cast<std::uint8_t>(pen().color.paletteIndex());
    // Only an empty optional leads to the general path; an error from the direct one is returned
    // as it is.
    const std::optional<Status> direct = dcDrawBitmapRowsDirectly(part, bitmap, from, mode, flags, maskValue);
    return direct ? *direct : dcPort::drawRows(part, bitmap, from, mode, flags);
}
