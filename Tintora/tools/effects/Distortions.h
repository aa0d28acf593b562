// The effects that move pixels around the point that was clicked. They differ by one formula each.
#pragma once

#include "Tintora/tools/effects/RWackyEffect.h"

namespace Tintora {

// Keeps no state of its own. Distort is defined in the .cpp, so only code there can instantiate it
// with a new map.
class RThetaFX : public RWackyEffect {
public:
    using RWackyEffect::RWackyEffect;

protected:
    // `map` turns a pixel's offset from the click into the offset that it is fetched from.
    template <typename Map>
    static void Distort(PixelView source, PixelView picture, Point centre, Map map);
};

// Moves only pixels within the reach of the click, which is half the picture's longer side.
class RPinch : public RThetaFX {
public:
    RPinch() : RThetaFX(tool::kPinch) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

// Its formula, r * r / reach, undoes RPinch's sqrt(r * reach), apart from rounding.
class RSpherize : public RThetaFX {
public:
    RSpherize() : RThetaFX(tool::kSpherize) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

// Option switches to another formula, whose swing grows with sizeLevel; without it the level sets
// only the wavelength.
class RRipple : public RThetaFX {
public:
    RRipple() : RThetaFX(tool::kRipple) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class RBubbles : public RThetaFX {
public:
    RBubbles() : RThetaFX(tool::kBubbles) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class RBurlap : public RThetaFX {
public:
    RBurlap() : RThetaFX(tool::kBurlap) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

// Turns pixels beyond the reach too, only less; option reverses the direction.
class RWhirl : public RThetaFX {
public:
    RWhirl() : RThetaFX(tool::kWhirl) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class RPulse : public RThetaFX {
public:
    RPulse() : RThetaFX(tool::kPulse) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class RWavelet : public RThetaFX {
public:
    RWavelet() : RThetaFX(tool::kWavelet) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

class RKaleidoscope : public RThetaFX {
public:
    // The tool number is kMosaic, so look this effect up by that.
    RKaleidoscope() : RThetaFX(tool::kMosaic) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

// Derives from RWackyEffect directly, as each row moves by its own random amount and needs no
// centre.
class RShear : public RWackyEffect {
public:
    RShear() : RWackyEffect(tool::kShear) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

// Option turns the picture upside down; without it left and right are swapped.
class RFlip : public RWackyEffect {
public:
    RFlip() : RWackyEffect(tool::kFlip) {}
    void Apply(PixelView source, PixelView picture, const Click& click) override;
};

}  // namespace Tintora
