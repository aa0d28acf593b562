// The effect brushes, which differ by one formula each.
#pragma once

#include "Tintora/tools/effects/RWackyEffectBrush.h"

namespace Tintora {

class RPixelFXBrush : public RWackyEffectBrush {
public:
    using RWackyEffectBrush::RWackyEffectBrush;

protected:
    // `shadeColor` gives the effect's colour for a column and row.
    template <typename ShadeColor>
    void Shade(PixelView source, PixelView picture, ShadeColor shadeColor) const;
};

class RXRayBrush : public RPixelFXBrush {
public:
    RXRayBrush() : RPixelFXBrush(tool::kXRayBrush) {}

protected:
    void RunPass(PixelView source, PixelView picture) override;
};

class REmbossBrush : public RPixelFXBrush {
public:
    REmbossBrush() : RPixelFXBrush(tool::kEmbossBrush) {}

protected:
    void RunPass(PixelView source, PixelView picture) override;
};

class REdgeBrush : public RPixelFXBrush {
public:
    REdgeBrush() : RPixelFXBrush(tool::kEdgeBrush) {}

protected:
    void RunPass(PixelView source, PixelView picture) override;
};

class RNuclearBrush : public RPixelFXBrush {
public:
    RNuclearBrush() : RPixelFXBrush(tool::kNuclearBrush) {}

protected:
    void RunPass(PixelView source, PixelView picture) override;
};

class RSolarizeBrush : public RPixelFXBrush {
public:
    RSolarizeBrush() : RPixelFXBrush(tool::kSolarizeBrush) {}

protected:
    void RunPass(PixelView source, PixelView picture) override;
};

class RHueShiftBrush : public RPixelFXBrush {
public:
    RHueShiftBrush() : RPixelFXBrush(tool::kHueShiftBrush) {}

protected:
    void RunPass(PixelView source, PixelView picture) override;
};

class RPosterizeBrush : public RPixelFXBrush {
public:
    RPosterizeBrush() : RPixelFXBrush(tool::kPosterizeBrush) {}

protected:
    void RunPass(PixelView source, PixelView picture) override;
};

// Makes blocks as it goes, so it marks nothing and has nothing to do at the release.
class RMosaicBrush : public RWackyBrush {
public:
    RMosaicBrush() : RWackyBrush(tool::kMosaicBrush, RWackyEffectBrush::kImageIDBase + tool::kMosaicBrush) {}

protected:
    void BlendStamp(const Rect& stamp, Pass pass) override;
    // Takes the colour of its block's reference pixel; blocks are `height` rows high.
    void MosaicPixel(const Spot& spot, PixelView picture, int height) const {
        Point reference{(spot.place.x & -(height / 2)) + height / 4, spot.place.y & -height};
        // A block at the edge must not take its colour from the frame around the canvas.
        dcPinPointInRect(mCanvasRect, reference);
        spot.pixel = picture.At(reference.x, reference.y);
    }
};

}  // namespace Tintora
