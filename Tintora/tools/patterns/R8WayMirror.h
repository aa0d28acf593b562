// Draws the drag eight times, once for each symmetry of the square. Option doubles the line; Command draws rays from
// the centre instead.
#pragma once

#include "Tintora/tools/patterns/RAWMTool.h"

namespace Tintora {

class R8WayMirror : public RAWMTool {
public:
    R8WayMirror() : RAWMTool(tool::kEightWayMirror, ResourceIDOf(tool::kEightWayMirror)) {}

    void PaintAt(int x, int y, dcRegion& dirty) override;

private:
    Point mCenter;
    Point mPreviousPointer;
};

}  // namespace Tintora
