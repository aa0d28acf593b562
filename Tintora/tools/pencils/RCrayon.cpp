#include "Tintora/tools/pencils/RCrayon.h"

namespace Tintora {

void RCrayon::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RRealMedia::MouseDown(point, dirty, settings);
    PlayFeedback(ToolFeedback::kCrayon);
}

void RCrayon::PaintAt(int dx, int dy, dcRegion& dirty) {
    constexpr int kWaxInHollows = 96;
    mBrushRect = mBrushRect.Offset(dx, dy);
    ForEachPainted(mBrushRect, [this, textured = HasTexture()](const Spot& spot) {
        const float share = textured ? static_cast<float>(GetTexture(spot.place) + kWaxInHollows) / (2 * kFullCoverage)
                                     : ShareOf(spot.coverage);
        spot.pixel = Opaque(Mix(spot.pixel, mStrokeColor, share, kTruncated));
    });
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
