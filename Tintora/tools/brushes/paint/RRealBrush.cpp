#include "Tintora/tools/brushes/paint/RRealBrush.h"

namespace Tintora {

void RRealBrush::PrepareBlendFactors() {
    RCustomBrush::PrepareBlendFactors();
    CreateColorSwatch(mStrokeColor);
    mDryCounter = 0;
}

void RRealBrush::PaintAt(int dx, int dy, dcRegion& dirty) {
    mBrushRect = mBrushRect.Offset(dx, dy);
    ForEachCovered(mPad, mBrushRect, [this, swatch = mSwatch.View()](const Spot& spot) {
        Pixel& load = swatch.At(spot.inPad.x, spot.inPad.y);
        const bool wasPaper = RgbOf(spot.pixel) == kWhiteRgb;
        spot.pixel = Mix(spot.pixel, load, ShareOf(spot.coverage), kRounded);
        if (!wasPaper) load = Mix(load, spot.pixel, mSmear, kRounded);

        if (mConfig.dryOutRate == 0) return;
        if (mDryCounter == 0 && spot.coverage > mConfig.dryOutThreshold) --spot.coverage;
        if (++mDryCounter >= mConfig.dryOutRate) mDryCounter = 0;
    });
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
