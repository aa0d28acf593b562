// Softens the picture, by mixing each pixel with its eight neighbours.
#pragma once

#include "Tintora/tools/brushes/wacky/RWackyBrush.h"

namespace Tintora {

class RBlurBrush : public RWackyBrush {
public:
    RBlurBrush() : RWackyBrush(tool::kBlurBrush, 3801) {}

    void PaintAt(int dx, int dy, dcRegion& dirty) override;

protected:
    void PrepareBlendFactors() override { mBlurBuffer = platform::Image({mSize, mSize}); }

private:
    platform::Image mBlurBuffer;  // The picture under the brush, before the step.
};

}  // namespace Tintora
