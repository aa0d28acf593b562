// A polygon that is filled by the even-odd rule once it is closed; a brush fills it with rows of strokes.
#pragma once

#include "Tintora/tools/shapes/ROPoly.h"

namespace Tintora {

class RFilledPoly : public ROPoly {
public:
    explicit RFilledPoly(CListener* listener) : ROPoly(listener, tool::kModifierFPoly) {}

    bool MouseUp(Point point, dcRegion& dirty) override;

private:
    struct RPolyEdge;

    void FillWithPen(dcRegion& dirty);
    void ScanFill(dcRegion& dirty);
};

}  // namespace Tintora
