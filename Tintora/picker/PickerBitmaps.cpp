/*
 * Decodes a stored picture and packs its pixels, row by row, into a 32-bit bitmap block.
 */
#include "Tintora/picker/PickerBitmaps.h"

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"

namespace Tintora {

Bytes ImageBlockToBitmap(ByteSpan image) {
    const platform::Image picture = DecodeImage(image);
    const PixelView pixels = picture.View();
    if (pixels.IsEmpty()) return {};
    // Stored blocks are big-endian: alpha, red, green, blue.
    Bytes rows;
    // The cast comes first so that the product is not worked out in int, where it could overflow.
    rows.reserve(static_cast<std::size_t>(pixels.width) * pixels.height * 4);
    for (int row = 0; row < pixels.height; ++row) {
        for (const Pixel pixel : pixels.RowSpan(row)) {
            // The stored alpha is replaced by 0xFF: pixel 0x00123456 becomes the bytes FF 12 34
            // 56.
            for (const int shift : {24, 16, 8, 0})
                rows.push_back(static_cast<std::uint8_t>(shift == 24 ? 0xFF : pixel >> shift));
        }
    }
    return dcBitmap{.width = pixels.width,
                    .height = pixels.height,
                    .rowBytes = pixels.width * 4,
                    .format = dcFormat::k32Bit,
                    .data = rows}
        .toBlock();
}

}  // namespace Tintora
