// An airbrush: each pixel of a dab gets a strength of its own.
#pragma once

#include "Tintora/tools/brushes/paint/RCustomBrush.h"

namespace Tintora {

class RAirbrush : public RCustomBrush {
public:
    RAirbrush() : RCustomBrush(tool::kAirbrush) {}

protected:
    void BlendStamp(const Rect& stamp, Pass pass) override {
        if (pass != Pass::kPaint) return RCustomBrush::BlendStamp(stamp, pass);
        BlendPaint(stamp, [bias = mConfig.densityBias, grain = MakeGrain()]() mutable {
            return static_cast<float>((grain.NextUpTo(bias) + 1) * 255);
        });
    }
};

}  // namespace Tintora
