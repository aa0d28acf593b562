// A wet brush, whose paint mixes with the colours it crosses and runs dry along the stroke.
#pragma once

#include "Tintora/tools/brushes/paint/RCustomBrush.h"

namespace Tintora {

class RRealBrush : public RCustomBrush {
public:
    RRealBrush() : RCustomBrush(tool::kRealBrush) {}

    void PaintAt(int dx, int dy, dcRegion& dirty) override;

protected:
    void PrepareBlendFactors() override;

private:
    int mDryCounter = 0;
};

}  // namespace Tintora
