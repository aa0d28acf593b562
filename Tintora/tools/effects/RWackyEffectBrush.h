// The base of the brushes that paint a picture effect. The stroke shows inverted until the release, which puts the
// effect there, or with Option everywhere else.
#pragma once

#include "Tintora/tools/brushes/wacky/RWackyBrush.h"

namespace Tintora {

class RWackyEffectBrush : public RWackyBrush {
public:
    static constexpr int kImageIDBase = 3713;

    explicit RWackyEffectBrush(int toolNumber) : RWackyBrush(toolNumber, kImageIDBase + toolNumber) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    bool MouseUp(Point point, dcRegion& dirty) override;

protected:
    // Stroked pixels carry this alpha until the release, so a stroke that crosses itself marks them once.
    static constexpr int kMarkAlpha = 128;

    // Inverted and marked, unless it is marked already.
    static void MarkPixel(const Spot& spot) {
        if (AlphaOf(spot.pixel) != kMarkAlpha) spot.pixel = WithAlpha(~spot.pixel, kMarkAlpha);
    }
    void BlendStamp(const Rect& stamp, Pass pass) override;
    // The effect where the stroke has marked the picture, or with Option everywhere else.
    void ApplyToStroke(dcRegion& dirty);
    // `source` is the picture before the stroke.
    virtual void RunPass(PixelView source, PixelView picture) = 0;
};

}  // namespace Tintora
