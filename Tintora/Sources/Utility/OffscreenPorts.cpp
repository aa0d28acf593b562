/*
 * Makes memory ports that draw in the coordinates of a given rectangle, and copies a port's pixels
 * out as a bitmap.
 */
#include "Tintora/Sources/Utility/OffscreenPorts.h"

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Gravix/graphics/dcGraphics.h"

namespace Tintora {

dcOwnedPort CreateOffscreenPort(const Rect& rect, int depth, MutableByteSpan pixels) {
    dcOwnedPort port(dcCreateMemoryPort(rect.Width(), rect.Height(), depth, pixels));
    if (port) {
        // The origin is set before the clip, because `rect` is in the coordinates that the origin
        // brings in: for a rect at 100, 50 the first pixel becomes 100, 50.
        const dcPortScope current(port);
        (void)dcSetOrigin(rect.left, rect.top);
        (void)dcSetClipRect(rect);
    }
    return port;
}

dcOwnedPort CreateOffscreenPortOfSize(int width, int height, int depth, MutableByteSpan pixels) {
    return CreateOffscreenPort({0, 0, width, height}, depth, pixels);
}

Bytes CopyPortToBitmapHandle(dcPortID port) {
    const dcPixelMap pixels = dcGetPixelMap(port);
    return pixels.isEmpty() ? Bytes{} : dcBuildBitmap(pixels);
}

}  // namespace Tintora
