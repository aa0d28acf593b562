/*
 * Draws the input as a bitmap into ports of three depths, partly beyond their edges, stretched,
 * turned and as a tinted mask, then reads a pixel and unpacks it. Nothing checks the input first.
 */
#include "Gravix/graphics/dcGraphics.h"
#include "fuzz/Fuzz.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteSpan bitmap(data, size);
    for (const int depth : {8, 16, 32}) {
        const dcOwnedPort port({24, 24}, depth);
        const dcPortScope drawing(port);
        (void)dcDrawBitmap(bitmap, -3, -2, dcMode::kTransparent);
        (void)dcDrawBitmapInRect(bitmap, {2, 2, 30, 11}, dcMode::kCopy, kDcMirror | kDcFlip);
        // At its own size a turned bitmap is transferred row by row, also where the port cuts it off.
        const Rect ownSize = Rect::At({-3, 5}, dcGetBitmapSize(bitmap));
        for (const unsigned turn : {kDcMirror, kDcFlip, kDcMirror | kDcFlip})
            for (const dcMode mode : {dcMode::kCopy, dcMode::kTransparent})
                (void)dcDrawBitmapInRect(bitmap, ownSize, mode, turn);
        (void)dcDrawTintedMask(5, -1, bitmap, kDcBlack);
    }
    dcGetBitmapPixel(bitmap, 3, 2);
    // Unpacking works in place, and the fuzzer's data must stay unchanged, so it gets a copy.
    Bytes unpacked(bitmap.begin(), bitmap.end());
    static_cast<void>(dcUnpackBitmap(unpacked));
    return 0;
}
