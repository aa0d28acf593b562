// Plays an eraser's transition from the picture to white on the screen, leaving the picture itself alone.
#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

class RQuickTimeFX {
public:
    explicit RQuickTimeFX(int effectNumber) : mEffectNumber(effectNumber) {}

    // Returns when the transition is over, or at once when there is none to be had.
    void Run(const Rect& area) const;

private:
    int mEffectNumber = 0;
};

}  // namespace Tintora
