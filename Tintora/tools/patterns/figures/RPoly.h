// A polygon that gains a corner for every second of the drag, and is closed through the pointer. Shift leaves it
// unfilled.
#pragma once

#include "Tintora/tools/drag/tPoly.h"
#include "Tintora/tools/patterns/figures/RDragFigure.h"

namespace Tintora {

class RPoly : public RDragFigure {
public:
    RPoly() : RDragFigure(tool::kPoly, ResourceIDOf(tool::kPoly)) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point point, dcRegion& dirty) override;

protected:
    Rect DrawFigure(Point point) override;

private:
    void AddCorner(Point point);

    tPoly mPolygon;
    std::uint32_t mLastCornerTime = 0;
};

}  // namespace Tintora
