// A polygon that is filled by the even-odd rule once it is closed; a brush fills it with rows of strokes.
#pragma once

#include <vector>

#include "Tintora/tools/shapes/ROPoly.h"

namespace Tintora {

class RFilledPoly : public ROPoly {
public:
    explicit RFilledPoly(CListener* listener) : ROPoly(listener, tool::kModifierFPoly) {}

    bool MouseUp(Point point, dcRegion& dirty) override;

private:
    struct RPolyEdge;
    // Every edge that is not level, in the order of their top rows.
    using RPolyEdgeTable = std::vector<RPolyEdge>;
    // The edges that cross the row being filled, from left to right.
    using RPolyEdgeList = std::vector<RPolyEdge>;

    void FillWithPen(dcRegion& dirty);
    void ScanFill(dcRegion& dirty);
};

}  // namespace Tintora
