#include "Tintora/tools/brushes/paint/RAirbrush.h"

namespace Tintora {
namespace {

// The density of strength k is (k + 1) × 255, k from 0 to the "densityBias".
float DensityOf(int strength) {
    return static_cast<float>((strength + 1) * 255);
}

}  // namespace

void RAirbrush::PrepareBlendFactors() {
    // Beyond this many strengths the table would outgrow the work it saves.
    constexpr int kMostStrengths = 64;
    RCustomBrush::PrepareBlendFactors();
    mShares.clear();
    if (mConfig.densityBias >= kMostStrengths) return;
    for (int strength = 0; strength <= mConfig.densityBias; ++strength)
        for (int coverage = 0; coverage < 256; ++coverage)
            mShares.push_back(static_cast<float>(std::min(coverage, kFullCoverage)) / DensityOf(strength));
}

void RAirbrush::BlendStamp(const Rect& stamp, Pass pass) {
    if (pass != Pass::kPaint) return RCustomBrush::BlendStamp(stamp, pass);
    Grain strengths = MakeGrain();
    const int bias = mConfig.densityBias;
    if (HasTexture() || mShares.empty()) {
        return BlendPaint(stamp, [bias, &strengths]() mutable { return DensityOf(strengths.NextUpTo(bias)); });
    }
    ForEachPaintedPixel(mPad, stamp, [&](const Spot& spot) {
        const float share = mShares[static_cast<std::size_t>(strengths.NextUpTo(bias)) * 256 + spot.coverage];
        return Mix(spot.pixel, mWorkColor, share, kTruncated);
    });
}

}  // namespace Tintora
