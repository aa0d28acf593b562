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
    // A pad byte of 0 gives a share of 0, which leaves its pixel as it was; every other pixel ends opaque.
    mRowShares.resize(mPad.GetSize().width);
    ForEachCoveredRun(mPad, mBrushRect, [this, swatch](const Run& run) {
        for (int x = 0; x < run.count; ++x) mRowShares[x] = static_cast<float>(run.coverage[x]) / kWholeCoverage;
        MixRow(run.pixels, run.count, &swatch.At(run.inPad.x, run.inPad.y), mRowShares.data(), kRounded, true);
    });
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
