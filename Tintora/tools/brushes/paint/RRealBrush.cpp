#include "Tintora/tools/brushes/paint/RRealBrush.h"

#include <algorithm>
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

// Counting only the covered pixels of a row, in order, each one whose count is a multiple of `every` dries by one,
// down to `threshold`. `counter` carries the count from row to row.
void DryRun(std::uint8_t* coverage, int count, int every, int threshold, int& counter) {
    std::uint8_t* const end = coverage + count;
    while (coverage != end) {
        if (*coverage == 0) {
            ++coverage;
            continue;
        }
        std::uint8_t* const stretch = coverage;
        void* const uncovered = std::memchr(coverage, 0, end - coverage);
        coverage = uncovered ? static_cast<std::uint8_t*>(uncovered) : end;
        const int length = static_cast<int>(coverage - stretch);
        for (int at = (every - counter) % every; at < length; at += every)
            if (stretch[at] > threshold) --stretch[at];
        counter = (counter + length) % every;
    }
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
    // A rate below 1 starts the count afresh at every pixel, as 1 does.
    const int every = std::max(rate, 1);
    const int threshold = mConfig.dryOutThreshold;
    int counter = mDryCounter;
    ForEachCoveredRun(mPad, mBrushRect, [&](const Run& run) {
        MixRun(run.pixels, &swatch.At(run.inPad.x, run.inPad.y), run.coverage, run.count, mSmear);
        if (rate != 0) DryRun(run.coverage, run.count, every, threshold, counter);
    });
    mDryCounter = counter;
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
