#include "Tintora/tools/brushes/paint/RRealBrush.h"

#include <cstring>

namespace Tintora {
namespace {

// Eight pixels of a dab: the paint goes on through each pad byte, and the load takes up what it crossed, unless that
// was white paper. A pad byte of 0 leaves both as they were.
[[gnu::always_inline]] inline void MixWithLoad(Pixel* pixels, Pixel* loads, const std::uint8_t* coverage, float smear) {
    PixelVector under;
    PixelVector load;
    CoverageVector pad;
    std::memcpy(&under, pixels, sizeof under);
    std::memcpy(&load, loads, sizeof load);
    std::memcpy(&pad, coverage, sizeof pad);

    const auto covered = reinterpret_cast<PixelVector>(__builtin_convertvector(pad, LevelVector) != 0);
    ShareVector shares;
    SharesOf(pad, shares);
    PixelVector painted;
    MixEach(under, load, shares, kRounded, painted);
    const auto paper = reinterpret_cast<PixelVector>((under & 0xFFFFFF) == 0xFFFFFF);
    const ShareVector smears = ShareVector{} + smear;
    PixelVector soiled;
    MixEach(load, painted, smears, kRounded, soiled);

    under = (painted & covered) | (under & ~covered);
    const PixelVector takesUp = covered & ~paper;
    load = (soiled & takesUp) | (load & ~takesUp);
    std::memcpy(pixels, &under, sizeof under);
    std::memcpy(loads, &load, sizeof load);
}

VECTOR_CLONES void MixRun(Pixel* pixels, Pixel* loads, const std::uint8_t* coverage, int count, float smear) {
    for (; count >= kVectorPixels; count -= kVectorPixels) {
        MixWithLoad(pixels, loads, coverage, smear);
        pixels += kVectorPixels;
        loads += kVectorPixels;
        coverage += kVectorPixels;
    }
    if (count == 0) return;

    Pixel lastPixels[kVectorPixels] = {};
    Pixel lastLoads[kVectorPixels] = {};
    std::uint8_t lastCoverage[kVectorPixels] = {};
    std::memcpy(lastPixels, pixels, count * sizeof(Pixel));
    std::memcpy(lastLoads, loads, count * sizeof(Pixel));
    std::memcpy(lastCoverage, coverage, count);
    MixWithLoad(lastPixels, lastLoads, lastCoverage, smear);
    std::memcpy(pixels, lastPixels, count * sizeof(Pixel));
    std::memcpy(loads, lastLoads, count * sizeof(Pixel));
}

}  // namespace

void RRealBrush::PrepareBlendFactors() {
    RCustomBrush::PrepareBlendFactors();
    CreateColorSwatch(mStrokeColor);
    mDryCounter = 0;
}

void RRealBrush::PaintAt(int dx, int dy, dcRegion& dirty) {
    mBrushRect = mBrushRect.Offset(dx, dy);
    const PixelView swatch = mSwatch.View();
    const int rate = mConfig.dryOutRate;
    const int threshold = mConfig.dryOutThreshold;
    int counter = mDryCounter;
    ForEachCoveredRun(mPad, mBrushRect, [&](const Run& run) {
        MixRun(run.pixels, &swatch.At(run.inPad.x, run.inPad.y), run.coverage, run.count, mSmear);
        if (rate == 0) return;
        // One covered pixel in `rate` dries a little, in the order the pixels were painted.
        for (std::uint8_t* coverage = run.coverage; coverage != run.coverage + run.count; ++coverage) {
            if (*coverage == 0) continue;
            if (counter == 0 && *coverage > threshold) --*coverage;
            if (++counter >= rate) counter = 0;
        }
    });
    mDryCounter = counter;
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
