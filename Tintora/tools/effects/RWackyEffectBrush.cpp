/*
 * Marks pixels while the brush is dragged and turns the marks into the effect at the release.
 * MouseDown sets the alpha bytes to 255, BlendStamp inverts and marks what the stroke covers, and
 * MouseUp has RunPass work from the snapshot and the marked picture. The marks live in the
 * picture's alpha, so it must not be reset between press and release.
 */
#include "Tintora/tools/effects/RWackyEffectBrush.h"

#include "Tintora/tools/effects/RWackyEffect.h"

namespace Tintora {

void RWackyEffectBrush::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    // Alpha bytes are scratch, so other drawing may have left some that look like marks.
    GetPicture().Crop(mClipBounds).Transform([](Pixel p) { return WithAlpha(p, 255); });
    RWackyBrush::MouseDown(point, dirty, settings);
}

void RWackyEffectBrush::BlendStamp(const Rect& stamp, Pass /*pass*/) {
    ForEachPainted(stamp, [](const Spot& spot) { MarkPixel(spot); });
}

bool RWackyEffectBrush::MouseUp(Point point, dcRegion& dirty) {
    ApplyToStroke(dirty);
    return RWackyBrush::MouseUp(point, dirty);
}

void RWackyEffectBrush::ApplyToStroke(dcRegion& dirty) {
    const PixelView source = GetSnapshotPixels(GetContext(), mClipBounds);
    const PixelView picture = GetPicture().Crop(mClipBounds);
    // RunPass may count on two views of equal size; otherwise it is not called and `dirty` stays
    // as it was.
    if (source.IsEmpty() || source.GetSize() != picture.GetSize()) return;
    RunPass(source, picture);
    dcRegionBoundsUnionRect(dirty, mClipBounds);
}

}  // namespace Tintora
