// Leaves numbered dots along the drag. The line that joins them goes at the release, which leaves a puzzle.
#pragma once

#include "Tintora/tools/drag/RDragPort.h"
#include "Tintora/tools/drag/tPoly.h"
#include "Tintora/tools/framework/RTimedTool.h"

namespace Tintora {

class RDotToDot : public RTimedTool, private RDragPort {
public:
    RDotToDot() : RTimedTool(tool::kDotToDot, ResourceIDOf(tool::kDotToDot)) {}

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point /*point*/, dcRegion& /*dirty*/) override { mReady = true; }
    bool MouseUp(Point point, dcRegion& dirty) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

private:
    // Answers the area drawn over.
    Rect DrawNumberedDot(Point point);

    tPoly mPath;
    int mDotNumber = 1;
    bool mReady = false;  // The pointer has moved since the last dot.
};

}  // namespace Tintora
