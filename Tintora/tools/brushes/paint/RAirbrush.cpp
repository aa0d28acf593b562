#include "Tintora/tools/brushes/paint/RAirbrush.h"

#include <optional>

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
    // Each row's shares are drawn first, pixel by pixel in the order of the random numbers, and then laid at once. A
    // pixel that the pad misses or the spatter leaves out gets a share of 0.
    const int spatter = GetSpatter();
    std::optional<Grain> thinning;
    if (spatter != 0) thinning = MakeGrain();
    mRowShares.resize(mPad.GetSize().width);
    ForEachCoveredRun(mPad, stamp, [&](const Run& run) {
        for (int x = 0; x < run.count; ++x) {
            const std::uint8_t coverage = run.coverage[x];
            float share = 0;
            if (coverage != 0) {
                share = mShares[static_cast<std::size_t>(strengths.NextUpTo(bias)) * 256 + coverage];
                // Multiplied rather than branched on, since the spatter keeps one pixel or another at random.
                if (thinning) share *= static_cast<float>(ShouldPaintPixel(*thinning, spatter));
            }
            mRowShares[x] = share;
        }
        MixRow(run.pixels, run.count, mWorkColor, mRowShares.data(), kTruncated);
    });
}

}  // namespace Tintora
