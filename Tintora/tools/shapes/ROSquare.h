// The outline of a rectangle; with Shift, of a square.
#pragma once

#include "Tintora/tools/drag/RToolModifier.h"

namespace Tintora {

class ROSquare : public RToolModifier {
public:
    explicit ROSquare(CListener* listener, int toolNumber = tool::kModifierOSquare,
                      DrawingMode mode = DrawingMode::kStroke)
        : RToolModifier(toolNumber, listener, mode) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point point, dcRegion& dirty) override;

protected:
    void AddShapePath(platform::Path& path, Point point) override;

    Point mCorner;  // Opposite the anchor.
};

}  // namespace Tintora
