// A stiff brush that takes up a little colour, and skips more of the paper the larger it is.
#pragma once

#include "Tintora/tools/brushes/paint/RCustomBrush.h"

namespace Tintora {

class RBristleBrush : public RCustomBrush {
public:
    RBristleBrush() : RCustomBrush(tool::kBristleBrush) {}

protected:
    int GetSpatter() const override { return mConfig.spatter * mSizeLevel * 2; }

    void PrepareBlendFactors() override {
        RCustomBrush::PrepareBlendFactors();
        mSmear = static_cast<float>(mConfig.smearBias) * 0.002F;
        CreateColorSwatch(mStrokeColor);
    }
};

}  // namespace Tintora
