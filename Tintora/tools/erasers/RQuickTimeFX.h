// Plays an eraser's transition from the picture to white on the screen, leaving the picture itself alone.
#pragma once

#include "Gravix/graphics/dcTypes.h"

namespace Tintora {

class RQuickTimeFX {
public:
    explicit RQuickTimeFX(int effectNumber) : mEffectNumber(effectNumber) {}

    // Into `screen`, over `area` of both ports. Returns when the transition is over, or at once when there is none to
    // be had. On the program's screen each frame is shown as soon as it is drawn.
    void Run(dcPortID picture, dcPortID screen, const Rect& area) const;

private:
    int mEffectNumber = 0;
};

}  // namespace Tintora
