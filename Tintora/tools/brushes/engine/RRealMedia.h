// The engine of every brush that lays a pad: at each step a shadow, a glint and the paint go through the pad's
// coverage onto the picture. The tool's section of "CRM3.cfg" tunes it, and subclasses replace single steps.
#pragma once

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/tools/brushes/engine/Blending.h"
#include "Tintora/tools/brushes/engine/CoverageMap.h"
#include "Tintora/tools/brushes/engine/MixTable.h"
#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RRealMedia : public RTool {
public:
    static constexpr int kDefaultPadBase = 1001;

    // Named as the keys are.
    struct Config {
        int brushID = kDefaultPadBase;  // The smallest of three pads.
        int spacing = 1;                // Between dabs. With 0 a brush that is held still goes on painting.
        int spatter = 0;                // Thins the dab out.
        int densityBias = 1;            // Divides the coverage.
        int textureBias = 1;            // Divides the paper's share; 0 ignores the paper.
        int smearBias = 0;              // How much colour the paint load takes up, in percent.
        int dryOutRate = 0;             // One pad byte in this many grows weaker,
        int dryOutThreshold = 0;        // down to this.
        int oscillation = 0;            // How far dabs stray, for each size level.
        int shadowOffset = 0;
        int shadowBias = 0;
        int glintOffset = 0;
        int glintBias = 0;
    };

    RRealMedia(int toolNumber, int imageID) : RTool(toolNumber, imageID) {}

    // Activation reads it afresh.
    Config& GetConfig() { return mConfig; }

    ToolResult Activate(dcPortID port, const Rect& area) override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void Track(Point point, dcRegion& dirty) override;
    bool MouseUp(Point point, dcRegion& dirty) override;
    void PaintAt(int dx, int dy, dcRegion& dirty) override;

protected:
    enum class Pass { kPaint, kShadow, kGlint };

    // One pixel under a pad.
    struct Spot {
        Pixel& pixel;
        std::uint8_t& coverage;  // Never 0.
        Point place;             // On the picture.
        Point inPad;
    };

    void OpenContents() override {}
    void LoadSettings(int toolNumber) override;

    virtual bool LoadBrushPad(int padID);
    virtual bool LoadTextureMap(int textureID);
    // Follows the paper chosen on the easel.
    virtual void SyncTexture();
    // Called at each press, before the first dab.
    virtual void PrepareBlendFactors();
    virtual void OnStrokeFinished() {}
    // Loads the brush with paint, which then takes up the colours it crosses.
    void CreateColorSwatch(Pixel color) { mSwatch = platform::Image({mSize, mSize}, color); }

    virtual Pixel GetPaintColor();
    virtual Pixel GetShadowColor() const { return kDcBlack.pixel(); }
    virtual Pixel GetGlintColor() const { return kDcWhite.pixel(); }
    virtual float GetDensity() const;
    virtual int GetSpatter() const { return mConfig.spatter; }
    // The reach is a 16-bit number, as the settings are.
    virtual Point GetJitterOffset() {
        return RandomOffset(static_cast<std::int16_t>(mConfig.oscillation * mSizeLevel));
    }
    // In any direction, and less than `reach` away.
    Point RandomOffset(int reach);

    // Lays the pad once, in mWorkColor. A brush with its own rule for a pixel overrides this and calls ForEachPainted.
    virtual void BlendStamp(const Rect& stamp, Pass pass);

    // One row of pixels under a pad, from left to right. Some of its pad bytes may be 0.
    struct Run {
        Pixel* pixels = nullptr;
        std::uint8_t* coverage = nullptr;
        Point place;  // Of the first pixel, on the picture.
        Point inPad;
        int count = 0;
    };

    // Calls visit(Run) for each row of the picture that `pad` overlaps when laid at `stamp`, inside both `stamp` and
    // the canvas, from the top.
    template <typename Visit>
    void ForEachCoveredRun(CoverageMap& pad, const Rect& stamp, Visit visit);
    // Calls visit(Spot) for each pixel that `pad` covers when laid at `stamp`, inside both `stamp` and the canvas.
    template <typename Visit>
    void ForEachCovered(CoverageMap& pad, const Rect& stamp, Visit visit);
    // The same with the brush's pad, thinned out by the spatter.
    template <typename Visit>
    void ForEachPainted(const Rect& stamp, Visit visit);
    // The same for a blend that only answers the new pixel. Every covered pixel is blended and the spatter then
    // chooses which to keep, which is quicker than guessing at the spatter.
    template <typename Blend>
    void ForEachPaintedPixel(CoverageMap& pad, const Rect& stamp, Blend blend);
    // The engine's own blend. `density()` is asked for each pixel.
    template <typename Density>
    void BlendPaint(const Rect& stamp, Density density);

    PixelView GetPicture() const { return dcGetPixels(mWorkPort); }
    Grain MakeGrain() { return Grain(Random().Next()); }
    // The spatter's test: one pixel in about `spatter` is painted.
    static bool ShouldPaintPixel(Grain& grain, int spatter) { return grain.NextUpTo(spatter) == 0; }
    // The paint pass's rule for one pixel: `divisor` is the density, `load` the paint under it in the swatch, if any.
    void BlendPixel(const Spot& spot, float divisor, bool textured, Pixel color, Pixel* load);
    bool HasTexture() const { return !mTexture.IsEmpty(); }
    // The paper under a point of the canvas.
    int GetTexture(Point place) { return mTexture.Row(place.y - mCanvasRect.top)[place.x - mCanvasRect.left]; }
    int GetStrokeTexture(Point place) { return mInvertTexture ? 255 - GetTexture(place) : GetTexture(place); }

    Config mConfig;
    Rect mCanvasRect;
    Rect mStrokeClip;
    CoverageMap mPad;
    platform::Image mSwatch;
    int mSizeLevel = 0;
    bool mInvertTexture = false;  // Option was held at the press.
    Pixel mStrokeColor = 0;
    Pixel mWorkColor = 0;
    float mSmear = 0;
    // The share of each pixel of the row of a dab being laid, for MixRow.
    std::vector<float> mRowShares;

private:
    void LayStamp(const Rect& stamp, Pass pass, Pixel color, dcRegion& dirty);

    CoverageMap mTexture;
    int mTextureNumber = 0;
    float mTextureScale = 0;
    float mShadowScale = 0;
    float mGlintScale = 0;
    MixTable mPaintMixes;
};

template <typename Visit>
void RRealMedia::ForEachCoveredRun(CoverageMap& pad, const Rect& stamp, Visit visit) {
    const PixelView picture = GetPicture();
    const Rect area = Rect::At(stamp.TopLeft(), pad.GetSize())
                          .Intersection(stamp)
                          .Intersection(mCanvasRect)
                          .Intersection(picture.Bounds());
    if (area.IsEmpty()) return;
    const Point corner = stamp.TopLeft();
    for (int y = area.top; y < area.bottom; ++y) {
        const Point place{area.left, y};
        const Point inPad = place - corner;
        visit(Run{picture.Row(y) + area.left, pad.Row(inPad.y) + inPad.x, place, inPad, area.Width()});
    }
}

template <typename Visit>
void RRealMedia::ForEachCovered(CoverageMap& pad, const Rect& stamp, Visit visit) {
    ForEachCoveredRun(pad, stamp, [&visit, corner = stamp.TopLeft()](const Run& run) {
        Pixel* pixel = run.pixels;
        std::uint8_t* coverage = run.coverage;
        const int y = run.place.y;
        for (int x = run.place.x; x < run.place.x + run.count; ++x, ++pixel, ++coverage)
            if (*coverage != 0) visit(Spot{*pixel, *coverage, {x, y}, Point{x, y} - corner});
    });
}

template <typename Visit>
void RRealMedia::ForEachPainted(const Rect& stamp, Visit visit) {
    const int spatter = GetSpatter();
    if (spatter == 0) return ForEachCovered(mPad, stamp, visit);
    ForEachCovered(mPad, stamp, [&visit, spatter, grain = MakeGrain()](const Spot& spot) mutable {
        if (ShouldPaintPixel(grain, spatter)) visit(spot);
    });
}

template <typename Blend>
void RRealMedia::ForEachPaintedPixel(CoverageMap& pad, const Rect& stamp, Blend blend) {
    const int spatter = GetSpatter();
    if (spatter == 0) return ForEachCovered(pad, stamp, [&blend](const Spot& spot) { spot.pixel = blend(spot); });
    ForEachCovered(pad, stamp, [&blend, spatter, grain = MakeGrain()](const Spot& spot) mutable {
        const Pixel blended = blend(spot);
        const Pixel kept = 0U - static_cast<Pixel>(ShouldPaintPixel(grain, spatter));
        spot.pixel = (blended & kept) | (spot.pixel & ~kept);
    });
}

template <typename Density>
void RRealMedia::BlendPaint(const Rect& stamp, Density density) {
    const PixelView swatch = mSwatch.View();
    const bool loaded = swatch.GetSize() == mPad.GetSize();
    const bool textured = HasTexture();
    ForEachPainted(stamp, [&, color = mWorkColor](const Spot& spot) {
        const float divisor = density();
        if (divisor <= 0) return;
        BlendPixel(spot, divisor, textured, color, loaded ? &swatch.At(spot.inPad.x, spot.inPad.y) : nullptr);
    });
}

inline void RRealMedia::BlendPixel(const Spot& spot, float divisor, bool textured, Pixel color, Pixel* load) {
    const auto coverage = static_cast<float>(std::min<int>(spot.coverage, kFullCoverage));
    const float share = textured ? (coverage + static_cast<float>(GetStrokeTexture(spot.place)) * mTextureScale) /
                                       (divisor + kFullCoverage)
                                 : coverage / divisor;
    if (!load) {
        spot.pixel = Mix(spot.pixel, color, share, kTruncated);
        return;
    }
    spot.pixel = Mix(spot.pixel, *load, share, kTruncated);
    if (RgbOf(spot.pixel) != kWhiteRgb) *load = Mix(*load, spot.pixel, mSmear, kRounded);
}

}  // namespace Tintora
