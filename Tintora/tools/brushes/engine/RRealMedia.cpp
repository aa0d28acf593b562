/*
 * Carries a stroke from press to release. MouseDown picks the pad for the size, notes the colour,
 * follows the paper and prepares the factors, in an order that lets later steps use what earlier
 * ones set. Track then adds to the stroke as the pointer moves. PaintAt turns a dab into up to
 * three passes, and LayStamp hands each one to the virtual BlendStamp, with its colour in
 * mWorkColor.
 */
#include "Tintora/tools/brushes/engine/RRealMedia.h"

#include <cmath>
#include <numbers>

#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/tools/framework/ToolSection.h"

namespace Tintora {
namespace {

constexpr int kTextureBaseID = 12300;

// A bias that was left out switches its effect off.
float Reciprocal(int bias) {
    return bias > 0 ? 1 / static_cast<float>(bias) : 0;
}

}  // namespace

void RRealMedia::LoadSettings(int toolNumber) {
    RTool::LoadSettings(toolNumber);
    const ToolSection section = ToolSection::Parameters(toolNumber);
    section.Read("brushID", mConfig.brushID);
    section.Read("spacing", mConfig.spacing);
    section.Read("spatter", mConfig.spatter);
    section.Read("densityBias", mConfig.densityBias);
    section.Read("textureBias", mConfig.textureBias);
    section.Read("smearBias", mConfig.smearBias);
    section.Read("dryOutRate", mConfig.dryOutRate);
    section.Read("dryOutThreshold", mConfig.dryOutThreshold);
    section.Read("oscillation", mConfig.oscillation);
    section.Read("shadowOffset", mConfig.shadowOffset);
    section.Read("shadowBias", mConfig.shadowBias);
    section.Read("glintOffset", mConfig.glintOffset);
    section.Read("glintBias", mConfig.glintBias);
}

ToolResult RRealMedia::Activate(dcPortID port, const Rect& area) {
    // The brushes are tuned in their file while the program runs: each activation reads it as it is now.
    iniSetReloadFlag(GetConfigFile(), true);
    RTool::Activate(port, area);
    mCanvasRect = area;
    // The paper is as large as the canvas.
    mTexture = {};
    // Zero stands for no paper, so the next press loads the paper again even if its number is the
    // same as before.
    mTextureNumber = 0;
    if (mConfig.spacing != 0) mSegmentStep = mConfig.spacing;
    return ToolResult::kReady;
}

void RRealMedia::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    OnStrokeBegin();
    mInvertTexture = Keys().option;
    mLastPoint = point;

    const int level = static_cast<int>(settings.sizeLevel);
    // Drying wears down the bytes of mPad itself, so a brush that dries needs a fresh pad at each
    // press. Others keep theirs until the size level changes.
    if (mConfig.dryOutRate != 0 || level != mSizeLevel) {
        mSizeLevel = level;
        // The pads of a brush are numbered by level: with a brushID of 1001, level 3 loads pad
        // 1003.
        if (!LoadBrushPad((mConfig.brushID != 0 ? mConfig.brushID : kDefaultPadBase) + level - 1)) return;
    }
    mStrokeClip = mClipBounds;
    mStrokeColor = GetContext().colour.pixel();
    // The pad is centred on the pointer: one of size 9, pressed at x = 100, starts at 96, since 9
    // / 2 is 4.
    mBrushRect = Rect::At(point - Point{mSize / 2, mSize / 2}, {mSize, mSize});
    SyncTexture();
    // Overrides make a swatch from mSize and mStrokeColor here, so both must be set by now.
    PrepareBlendFactors();
    PaintAt(0, 0, dirty);
}

void RRealMedia::Track(Point point, dcRegion& dirty) {
    if (point == mLastPoint) {
        if (mConfig.spacing == 0) PaintAt(0, 0, dirty);
        return;
    }
    const Point moved = point - mLastPoint;
    // mLastPoint stays put on a short move, so slow drags add up. With a step of 5, going from
    // (10, 10) to (13, 12) waits, and reaching (15, 12) then draws.
    if (mConfig.spacing != 0 && std::max(std::abs(moved.x), std::abs(moved.y)) < mSegmentStep) return;
    DrawSegment(mLastPoint, point, dirty, false);
    mLastPoint = point;
}

bool RRealMedia::MouseUp(Point point, dcRegion& dirty) {
    OnStrokeFinished();
    return RTool::MouseUp(point, dirty);
}

void RRealMedia::PaintAt(int dx, int dy, dcRegion& dirty) {
    if (mPad.IsEmpty()) return;
    mBrushRect = mBrushRect.Offset(dx, dy);
    // The jitter goes into a copy. Added to mBrushRect, it would pile up from dab to dab and the
    // brush would drift off its path.
    const Rect stamp = mBrushRect.Offset(GetJitterOffset());
    if (const int by = mConfig.shadowOffset) LayStamp(stamp.Offset(by, by), Pass::kShadow, GetShadowColor(), dirty);
    if (const int by = mConfig.glintOffset) LayStamp(stamp.Offset(-by, -by), Pass::kGlint, GetGlintColor(), dirty);
    LayStamp(stamp, Pass::kPaint, GetPaintColor(), dirty);
}

void RRealMedia::LayStamp(const Rect& stamp, Pass pass, Pixel color, dcRegion& dirty) {
    mWorkColor = color;
    BlendStamp(stamp, pass);
    dcRegionBoundsUnionRect(dirty, stamp);
}

void RRealMedia::BlendStamp(const Rect& stamp, Pass pass) {
    if (pass == Pass::kPaint) {
        const float density = GetDensity();
        // The table knows neither the paper nor the load under a pixel, so those cases go through
        // BlendPaint, which also paints nothing when the density isn't above 0.
        if (density <= 0 || HasTexture() || mSwatch.View().GetSize() == mPad.GetSize())
            return BlendPaint(stamp, [density] { return density; });
        // Plain paint on plain paper: the share depends on the pad byte alone.
        mPaintMixes.Prepare({.paint = mWorkColor, .cap = kFullCoverage, .divisor = density});
        return ForEachPaintedPixel(mPad, stamp,
                                   [this](const Spot& spot) { return mPaintMixes.Mix(spot.pixel, spot.coverage); });
    }

    // With a shadowBias of 4 the scale is 1 / (4 × kFullCoverage), so a fully covered pixel gets a
    // share of 1/4.
    const float scale = pass == Pass::kShadow ? mShadowScale : mGlintScale;
    ForEachPainted(stamp, [scale, color = mWorkColor](const Spot& spot) {
        const auto coverage = static_cast<float>(std::min<int>(spot.coverage, kFullCoverage));
        spot.pixel = Mix(spot.pixel, color, coverage * scale, kTruncated);
    });
}

bool RRealMedia::LoadBrushPad(int padID) {
    CoverageMap pad = CoverageMap::LoadPad(padID);
    // mPad is replaced only once the new pad has loaded; a failure leaves the old pad and mSize
    // matching each other.
    if (pad.IsEmpty()) return false;
    mPad = std::move(pad);
    mSize = mPad.GetSize().width;
    return true;
}

bool RRealMedia::LoadTextureMap(int textureID) {
    mTexture = CoverageMap::LoadTexture(textureID, mCanvasRect.GetSize());
    return HasTexture();
}

void RRealMedia::SyncTexture() {
    const int number = GetContext().paper;
    if (number == mTextureNumber) return;
    // Noted before loading, so a paper that fails to load isn't tried again at every press.
    mTextureNumber = number;
    mTexture = {};
    if (number != 0 && mConfig.textureBias > 0) LoadTextureMap(kTextureBaseID + number);
}

void RRealMedia::PrepareBlendFactors() {
    mSmear = static_cast<float>(mConfig.smearBias) * 0.01F;
    mTextureScale = Reciprocal(mConfig.textureBias);
    mShadowScale = Reciprocal(kFullCoverage * mConfig.shadowBias);
    mGlintScale = Reciprocal(kFullCoverage * mConfig.glintBias);
}

Pixel RRealMedia::GetPaintColor() {
    return mStrokeColor = GetContext().colour.pixel();
}

float RRealMedia::GetDensity() const {
    // A bias of 0 counts as 1. A bias of 2 halves the share on plain paper.
    return static_cast<float>(kFullCoverage * (mConfig.densityBias != 0 ? mConfig.densityBias : 1));
}

Point RRealMedia::RandomOffset(int reach) {
    if (reach == 0) return {};
    const auto distance = static_cast<float>(Random().Below(reach));
    // A dab that stays where it is takes no direction from the shared random numbers.
    if (distance == 0) return {};
    const float angle = static_cast<float>(Random().Below(360)) * std::numbers::pi_v<float> / 180;
    // The casts cut towards zero: a distance of 5 at 45 degrees is 3.53 each way and gives (3, 3).
    return {static_cast<int>(distance * std::cos(angle)), static_cast<int>(distance * std::sin(angle))};
}

}  // namespace Tintora
