// Gives the picture the paint's hue and saturation, and leaves it its own lightness.
#pragma once

#include "Tintora/tools/brushes/wacky/RWackyBrush.h"
#include "Tintora/tools/framework/Hsv.h"

namespace Tintora {

class RColorizeBrush : public RWackyBrush {
public:
    RColorizeBrush() : RWackyBrush(tool::kColorizeBrush, 3803) {}

protected:
    void BlendStamp(const Rect& stamp, Pass /*pass*/) override {
        ForEachCovered(mPad, stamp, [paint = RgbToHsv(mStrokeColor)](const Spot& spot) {
            spot.pixel = HsvToRgb({paint.hue, paint.saturation, RgbToHsv(spot.pixel).value}, spot.pixel);
        });
    }
};

}  // namespace Tintora
