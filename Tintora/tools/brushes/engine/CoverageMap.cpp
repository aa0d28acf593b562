/*
 * Turns a bitmap resource into tightly packed coverage bytes by drawing it into an 8-bit port and
 * copying the rows out. If a step fails, the map stays empty.
 */
#include "Tintora/tools/brushes/engine/CoverageMap.h"

#include <algorithm>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/application/locator/ContentArchives.h"

namespace Tintora {

CoverageMap CoverageMap::LoadPad(int id) {
    const ContentArchive archive("BrushPads");
    const Bytes bitmap = LoadBitmapResource(id);
    const Size size = dcGetBitmapSize(bitmap);
    // A bitmap of 20 by 12 gives a map of 20 by 20, with the bitmap unstretched in its first 12
    // rows.
    const int side = std::max(size.width, size.height);
    return {bitmap, {side, side}, Rect::OfSize(size)};
}

CoverageMap CoverageMap::LoadTexture(int id, Size size) {
    const ContentArchive archive("TextureMaps");
    return {LoadBitmapResource(id), size, Rect::OfSize(size)};
}

CoverageMap::CoverageMap(ByteSpan bitmap, Size size, const Rect& placed) {
    if (bitmap.empty() || size.IsEmpty()) return;
    const dcOwnedPort port(size, 8);
    const dcPortScope selected(port);
    if (!selected || dcDrawBitmapInRect(bitmap, placed, dcMode::kCopy) != kNoError) return;

    // Set only once the drawing has succeeded, and before the copy, because Row works out its
    // offsets from mSize.width.
    mSize = size;
    mBytes.resize(static_cast<std::size_t>(size.width) * size.height);
    const dcPixelMap drawn = port.pixelMap();
    for (int y = 0; y < size.height; ++y) std::copy_n(drawn.address(0, y), size.width, Row(y));
}

}  // namespace Tintora
