// Draws the drag eight times, once for each symmetry of the square. Option doubles the line; Command draws rays from
// the centre instead.
#pragma once

#include "Tintora/tools/patterns/RAWMTool.h"

namespace Tintora {

class R8WayMirror : public RAWMTool {
public:
    R8WayMirror() : RAWMTool(tool::kEightWayMirror, kIconID) {}

    void PaintAt(int x, int y, dcRegion& dirty) override;

private:
    static constexpr int kIconID = 3542;

    Point mCenter;
    Point mPreviousPointer;
};

}  // namespace Tintora
