// The base of the tools whose shape follows the mouse like a rubber band, from the point of the press.
#pragma once

#include "Tintora/tools/drag/RDragPort.h"
#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RDragTool : public RTool, protected RDragPort {
public:
    using RTool::RTool;

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    // Saves the whole picture.
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;

protected:
    // Puts back the picture under mDragRect.
    void EraseRubberBand(dcRegion& dirty);
    // Makes `shape`, grown by the brush, the new mDragRect.
    void MarkRubberBand(const Rect& shape, dcRegion& dirty);

    Point mAnchor;
    Rect mDragRect;  // What the last step drew over.
    dcRegion mDragRegion;
};

}  // namespace Tintora
