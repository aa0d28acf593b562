/*
 * Lays each dab as shadow, highlight and paint, without the base class's jitter, spatter or paper.
 * One helper turns pad bytes into shares and mixes them row by row; the paint goes last, over the
 * other two.
 */
#include "Tintora/tools/brushes/paint/RExtrusionBrush.h"

#include <algorithm>

namespace Tintora {
namespace {

constexpr int kProfileBaseID = 1030;
constexpr int kShadowOffset = 3;
constexpr float kShadowDivisor = 5080;
constexpr float kHighlightDivisor = 508;

}  // namespace

bool RExtrusionBrush::LoadBrushPad(int padID) {
    // MouseDown has already set mSizeLevel, so level 1 takes profile 1031.
    mProfile = CoverageMap::LoadPad(kProfileBaseID + mSizeLevel);
    return RCustomBrush::LoadBrushPad(padID);
}

void RExtrusionBrush::PaintAt(int dx, int dy, dcRegion& dirty) {
    mBrushRect = mBrushRect.Offset(dx, dy);
    if (!mBrushRect.Intersects(mStrokeClip)) return;

    // A pad byte of 0 gives a share of 0, which leaves its pixel as it was; every other pixel ends opaque.
    mRowShares.resize(std::max(mPad.GetSize().width, mProfile.GetSize().width));
    // A pad byte of 127 gives a share of 0.025 with the shadow's divisor and 0.25 with the
    // highlight's.
    const auto lay = [this](CoverageMap& pad, const Rect& stamp, Pixel color, float divisor, float rounding) {
        ForEachCoveredRun(pad, stamp, [&, scale = 1 / divisor](const Run& run) {
            for (int x = 0; x < run.count; ++x)
                mRowShares[x] = static_cast<float>(std::min<int>(run.coverage[x], kFullCoverage)) * scale;
            MixRow(run.pixels, run.count, color, mRowShares.data(), rounding, true);
        });
    };
    const Rect shadow = mBrushRect.Offset(kShadowOffset, kShadowOffset);
    const int shift = mSizeLevel > 2 ? 2 : 1;
    const Rect highlight = Rect::At(mBrushRect.TopLeft() + Point{shift, shift}, {mSize / 2 + 2, mSize / 2 + 2});
    lay(mPad, shadow, GetShadowColor(), kShadowDivisor, kTruncated);
    lay(mProfile, highlight, GetGlintColor(), kHighlightDivisor, kRounded);
    lay(mPad, mBrushRect, mStrokeColor, kFullCoverage, kRounded);
    // The highlight lies within this union: at size 4 with a shift of 2 it ends at 6, the shadow
    // at 7.
    dcRegionBoundsUnionRect(dirty, mBrushRect.Union(shadow));
}

}  // namespace Tintora
