#include "Tintora/tools/brushes/paint/RExtrusionBrush.h"

namespace Tintora {
namespace {

constexpr int kProfileBaseID = 1030;
constexpr int kShadowOffset = 3;
constexpr float kShadowDivisor = 5080;
constexpr float kHighlightDivisor = 508;

}  // namespace

bool RExtrusionBrush::LoadBrushPad(int padID) {
    mProfile = CoverageMap::LoadPad(kProfileBaseID + mSizeLevel);
    return RCustomBrush::LoadBrushPad(padID);
}

void RExtrusionBrush::PaintAt(int dx, int dy, dcRegion& dirty) {
    mBrushRect = mBrushRect.Offset(dx, dy);
    if (!mBrushRect.Intersects(mStrokeClip)) return;

    const auto lay = [this](CoverageMap& pad, const Rect& stamp, Pixel color, float divisor, float rounding) {
        ForEachCovered(pad, stamp, [=, scale = 1 / divisor](const Spot& spot) {
            const auto coverage = static_cast<float>(std::min<int>(spot.coverage, kFullCoverage));
            spot.pixel = Opaque(Mix(spot.pixel, color, coverage * scale, rounding));
        });
    };
    const Rect shadow = mBrushRect.Offset(kShadowOffset, kShadowOffset);
    const int shift = mSizeLevel > 2 ? 2 : 1;
    const Rect highlight = Rect::At(mBrushRect.TopLeft() + Point{shift, shift}, {mSize / 2 + 2, mSize / 2 + 2});
    lay(mPad, shadow, GetShadowColor(), kShadowDivisor, kTruncated);
    lay(mProfile, highlight, GetGlintColor(), kHighlightDivisor, kRounded);
    lay(mPad, mBrushRect, mStrokeColor, kFullCoverage, kRounded);
    dcRegionBoundsUnionRect(dirty, mBrushRect.Union(shadow));
}

}  // namespace Tintora
