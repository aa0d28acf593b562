// Takes the colour out: each pixel becomes the grey of its brightest channel.
#pragma once

#include "Tintora/tools/brushes/wacky/RWackyBrush.h"

namespace Tintora {

class RGreyscaleBrush : public RWackyBrush {
public:
    RGreyscaleBrush() : RWackyBrush(tool::kGreyscaleBrush, 3802) {}

protected:
    void BlendStamp(const Rect& stamp, Pass /*pass*/) override {
        ForEachPainted(stamp, [](const Spot& spot) {
            const int value = std::max({RedOf(spot.pixel), GreenOf(spot.pixel), BlueOf(spot.pixel)});
            spot.pixel = MakePixel(value, value, value, AlphaOf(spot.pixel));
        });
    }
};

}  // namespace Tintora
