#include "Tintora/tools/brushes/wacky/RSmearBrush.h"

namespace Tintora {

void RSmearBrush::PaintAt(int dx, int dy, dcRegion& dirty) {
    constexpr float kWholeCoverage = 127;
    if (mSwatch.IsEmpty()) return;
    const Point source{std::max(mCanvasRect.left, std::min(mBrushRect.left, mCanvasRect.right - mSize)),
                       std::max(mCanvasRect.top, std::min(mBrushRect.top, mCanvasRect.bottom - mSize))};
    const PixelView swatch = mSwatch.View();
    platform::CopyPixels(swatch, GetPicture().Crop(mBrushRect.MovedTo(source)));

    mBrushRect = mBrushRect.Offset(dx, dy);
    if (!mBrushRect.Intersects(mStrokeClip.Inset(mSize + 1, mSize + 1))) return;
    ForEachCovered(mPad, mBrushRect, [swatch](const Spot& spot) {
        const float share = static_cast<float>(spot.coverage) / kWholeCoverage;
        spot.pixel = Opaque(Mix(spot.pixel, swatch.At(spot.inPad.x, spot.inPad.y), share, kRounded));
    });
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
