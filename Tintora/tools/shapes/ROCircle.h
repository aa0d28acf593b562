// The outline of an ellipse; with Shift, of a circle.
#pragma once

#include "Tintora/tools/drag/RToolModifier.h"
#include "Tintora/tools/shapes/Flattening.h"

namespace Tintora {

class ROCircle : public RToolModifier {
public:
    explicit ROCircle(CListener* listener, int toolNumber = tool::kModifierOCircle,
                      DrawingMode mode = DrawingMode::kStroke)
        : RToolModifier(toolNumber, listener, mode) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override {
        PressWithCross(point, dirty, settings);
    }
    void MouseDrag(Point point, dcRegion& dirty) override;

protected:
    void AddShapePath(platform::Path& path, Point point) override;

    // The box from the anchor to the constrained pointer, before it is widened for the brush.
    // MouseDrag sets it, and the path and the brush segments are both built from it.
    Rect mStrokeBounds;

private:
    // Clockwise from the top, worked out afresh from mStrokeBounds at each call.
    std::array<Cubic, 4> GetQuarters() const;
};

}  // namespace Tintora
