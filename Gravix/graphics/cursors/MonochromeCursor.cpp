/*
 * Reads a black-and-white cursor and expands its two bit planes into pixels. read reports no
 * failure itself, so its caller has to check the reader afterwards.
 */
#include "Gravix/graphics/cursors/MonochromeCursor.h"

#include "platform/base/BigEndian.h"

MonochromeCursor MonochromeCursor::read(platform::BigEndianReader& reader) {
    MonochromeCursor cursor;
    for (std::uint16_t& row : cursor.image) row = reader.U16();
    for (std::uint16_t& row : cursor.mask) row = reader.U16();
    cursor.hotSpot.y = reader.I16();
    cursor.hotSpot.x = reader.I16();
    return cursor;
}

platform::CursorImage MonochromeCursor::toImage() const {
    platform::CursorImage result{.size = {kSize, kSize}, .hotSpot = hotSpot};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Pixel paper = MakePixel(255, 255, 255, isSet(mask[y], x) ? 255 : 0);
            // A set image bit gives black whatever the mask says; a clear one gives white inside
            // the mask and transparency outside.
            result.pixels.push_back(isSet(image[y], x) ? MakePixel(0, 0, 0) : paper);
        }
    }
    return result;
}
