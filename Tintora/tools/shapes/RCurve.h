// A bent line in two strokes: the first lays it straight, the second pulls it towards the mouse.
#pragma once

#include <optional>

#include "Tintora/tools/drag/RToolModifier.h"

namespace Tintora {

class RCurve : public RToolModifier {
public:
    explicit RCurve(CListener* listener) : RToolModifier(tool::kModifierCurve, listener) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point point, dcRegion& dirty) override;
    bool MouseUp(Point point, dcRegion& dirty) override { return EndPress(point, dirty, false); }
    void CancelStroke(Point point, dcRegion& dirty) override { EndPress(point, dirty, true); }

protected:
    void AddShapePath(platform::Path& path, Point point) override;

private:
    bool EndPress(Point point, dcRegion& dirty, bool force);
    void DrawCurve(Point control, dcRegion& dirty);

    std::optional<Point> mEnd;  // Set while the line is being bent.
};

}  // namespace Tintora
