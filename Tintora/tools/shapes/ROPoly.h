// A polygon, one corner a click. A click near the first corner, or outside the canvas, closes it.
#pragma once

#include "Tintora/tools/drag/RToolModifier.h"
#include "Tintora/tools/drag/tPoly.h"

namespace Tintora {

class ROPoly : public RToolModifier {
public:
    explicit ROPoly(CListener* listener, int toolNumber = tool::kModifierOPoly, DrawingMode mode = DrawingMode::kStroke)
        : RToolModifier(toolNumber, listener, mode) {}

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point point, dcRegion& dirty) override;
    bool MouseUp(Point point, dcRegion& dirty) override { return EndPress(point, dirty, false); }
    void CancelStroke(Point point, dcRegion& dirty) override { EndPress(point, dirty, true); }

protected:
    void AddShapePath(platform::Path& path, Point point) override;
    // False while the polygon stays open.
    bool EndPress(Point point, dcRegion& dirty, bool abort);
    void Finish(dcRegion& dirty, bool abort);
    bool IsNearStart(Point point) const;

    tPoly mPolygon;
    bool mIncremental = true;  // A step paints only the newest edge.

private:
    std::span<const Point> GetPointsToDraw() const;

    RDragPort mPolygonBackup;  // From before the first corner.
};

}  // namespace Tintora
