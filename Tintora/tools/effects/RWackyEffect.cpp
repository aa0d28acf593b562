/*
 * Runs a one-click effect from the press: MouseDown packs the settings into a Click, and ApplyAt
 * finds the pixels and calls the subclass's Apply. The effect reads the snapshot and writes to the
 * work port. Both are cropped to mClipBounds and must match in size, or nothing is changed.
 */
#include "Tintora/tools/effects/RWackyEffect.h"

#include "Gravix/graphics/dcGraphics.h"

namespace Tintora {

PixelView GetSnapshotPixels(const ToolContext& context, const Rect& area) {
    if (context.snapshot == kNoPort) return {};
    // The snapshot starts at the canvas corner, so the area is shifted: with the canvas at (100,
    // 50), an area at (120, 60) is looked up at (20, 10).
    const PixelView pixels = dcGetPixels(context.snapshot).Crop(area.Offset(-context.canvas.TopLeft()));
    return pixels.GetSize() == area.GetSize() ? pixels : PixelView{};
}

void RWackyEffect::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    const Click click{.where = point - mClipBounds.TopLeft(),
                      .sizeLevel = std::max(static_cast<int>(settings.sizeLevel), 1),
                      .option = Keys().option,
                      .colour = GetContext().colour,
                      .random = &Random()};
    // A press that changed nothing does not count as the start of a stroke.
    if (!ApplyAt(click, dirty)) return;
    OnStrokeBegin();
}

bool RWackyEffect::ApplyAt(const Click& click, dcRegion& dirty) {
    const PixelView source = GetSnapshotPixels(GetContext(), mClipBounds);
    const PixelView picture = dcGetPixels(mWorkPort).Crop(mClipBounds);
    if (source.IsEmpty() || source.GetSize() != picture.GetSize()) return false;
    Apply(source, picture, click);
    dcRegionBoundsUnionRect(dirty, mClipBounds);
    return true;
}

}  // namespace Tintora
