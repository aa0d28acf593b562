// An airbrush: each pixel of a dab gets a strength of its own.
#pragma once

#include <vector>

#include "Tintora/tools/brushes/paint/RCustomBrush.h"

namespace Tintora {

class RAirbrush : public RCustomBrush {
public:
    RAirbrush() : RCustomBrush(tool::kAirbrush) {}

protected:
    void PrepareBlendFactors() override;
    void BlendStamp(const Rect& stamp, Pass pass) override;

private:
    // For each strength and then each pad byte, on plain paper.
    std::vector<float> mShares;
};

}  // namespace Tintora
