// Grows a fractal tree from each click. Option makes it taller, Shift colours every branch by chance, and Command
// plants trees all along the drag.
#pragma once

#include "Tintora/tools/patterns/RAWMTool.h"

namespace Tintora {

class RTree : public RAWMTool {
public:
    RTree() : RAWMTool(tool::kTree, ResourceIDOf(tool::kTree)) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

private:
    static int BranchPenSize(int length);
    // Angles are in degrees; 270 is up.
    void DrawBranch(Point base, int length, int angle, int spread);
    void DrawLimb(Point from, Point to);

    Rect mTreeBounds;
    bool mMotley = false;
    std::uint32_t mLastTreeTime = 0;
};

}  // namespace Tintora
