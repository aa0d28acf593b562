// Drags the picture along like a finger in wet paint.
#pragma once

#include "Tintora/tools/brushes/wacky/RWackyBrush.h"

namespace Tintora {

class RSmearBrush : public RWackyBrush {
public:
    RSmearBrush() : RWackyBrush(tool::kSmearBrush, 3800) {}

    void PaintAt(int dx, int dy, dcRegion& dirty) override;

protected:
    void PrepareBlendFactors() override { CreateColorSwatch(kDcWhite.pixel()); }
};

}  // namespace Tintora
