/*
 * Rubs the stroke colour into the pixels under the brush at each step, through a mix table
 * prepared just before. The strength comes from the paper's grain if there is a texture, and from
 * the pad's coverage if not.
 */
#include "Tintora/tools/pencils/RCrayon.h"

namespace Tintora {

void RCrayon::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RRealMedia::MouseDown(point, dirty, settings);
    PlayFeedback(ToolFeedback::kCrayon);
}

void RCrayon::PaintAt(int dx, int dy, dcRegion& dirty) {
    constexpr int kWaxInHollows = 96;
    mBrushRect = mBrushRect.Offset(dx, dy);
    // On paper the wax follows the paper's grain alone, and otherwise the pad.
    const bool textured = HasTexture();
    // Grain of 0 to 255 becomes 96 to 351 with the offset, so the cap has to rise by the same
    // amount.
    mWaxMixes.Prepare({.paint = mStrokeColor,
                       .offset = textured ? kWaxInHollows : 0,
                       .cap = textured ? 255 + kWaxInHollows : kFullCoverage,
                       .divisor = static_cast<float>(textured ? 2 * kFullCoverage : kFullCoverage)});
    ForEachPaintedPixel(mPad, mBrushRect, [this, textured](const Spot& spot) {
        return Opaque(mWaxMixes.Mix(spot.pixel, textured ? GetTexture(spot.place) : spot.coverage));
    });
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
