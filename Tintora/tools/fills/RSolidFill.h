// Fills with the current colour, plain or through a tiled texture.
#pragma once

#include "Tintora/Sources/Utility/ColoredMask.h"
#include "Tintora/tools/fills/RPatternFill.h"

namespace Tintora {

class RSolidFill : public RPatternFill {
public:
    RSolidFill() : RPatternFill(tool::kFillSolid) {}

protected:
    void DrawTile(Point at) override {
        (void)DrawColoredMask(at.x, at.y, mPattern, mSettings.colour, dcMode::kDitherCopy);
    }
};

}  // namespace Tintora
