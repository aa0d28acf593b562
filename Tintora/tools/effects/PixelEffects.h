// The effects that give every pixel a new colour where it is. They differ by one formula each.
#pragma once

#include "Tintora/tools/effects/RWackyEffect.h"

namespace Tintora {

// Adds only ChangeHsv to the base. Its body sits in PixelEffects.cpp, so a subclass that calls it
// has to be defined there too, or the call does not link.
class RPixelFX : public RWackyEffect {
public:
    using RWackyEffect::RWackyEffect;

protected:
    // `change` alters a colour's Hsv in place.
    template <typename Change>
    static void ChangeHsv(PixelView picture, Change change);
};

// Without Option this is a plain negative. With it the hue is first turned by 180, so the
// inversion brings back roughly the old hue and swaps light and dark.
class RXRay : public RPixelFX {
public:
    RXRay() : RPixelFX(tool::kXRay) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

// With Option it gives the same result as RXRay with Option, since both turn the hue and then
// invert.
class RNuclear : public RPixelFX {
public:
    RNuclear() : RPixelFX(tool::kNuclear) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class REmboss : public RPixelFX {
public:
    REmboss() : RPixelFX(tool::kEmboss) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

// A click with Option does not always undo one without, because channels are clamped: 250 goes to
// 255 and then to 247.
class RLighten : public RPixelFX {
public:
    RLighten() : RPixelFX(tool::kLighten) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class RSepia : public RPixelFX {
public:
    RSepia() : RPixelFX(tool::kSepia) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

// Takes hue and saturation from the chosen colour but not its value, so black pixels stay black.
class RColorize : public RPixelFX {
public:
    RColorize() : RPixelFX(tool::kColorize) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class RHueShift : public RPixelFX {
public:
    // The tool number is kColorCycle, whose name differs from the class; the base also derives the
    // image ID from it.
    RHueShift() : RPixelFX(tool::kColorCycle) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class RStripColor : public RPixelFX {
public:
    RStripColor() : RPixelFX(tool::kStripColor) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

// Dereferences `click.random`, so the click must carry one.
class RPointilize : public RPixelFX {
public:
    RPointilize() : RPixelFX(tool::kPointilize) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class RPosterize : public RPixelFX {
public:
    RPosterize() : RPixelFX(tool::kPosterize) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class RSolarize : public RPixelFX {
public:
    RSolarize() : RPixelFX(tool::kSolarize) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

}  // namespace Tintora
