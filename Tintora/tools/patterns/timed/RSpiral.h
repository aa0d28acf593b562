// Winds a spiral of many colours around the press. Control opens it wider, Shift draws it thin, and Option keeps one
// colour.
#pragma once

#include "Tintora/tools/framework/RTimedTool.h"

namespace Tintora {

class RSpiral : public RTimedTool {
public:
    RSpiral() : RTimedTool(tool::kSpiral, ResourceIDOf(tool::kSpiral)) {}

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

private:
    std::array<dcColor, 16> mColors{};
    std::size_t mColorIndex = 0;
    float mAngle = 0;
    float mRadius = 0;
    Point mCenter;
    platform::PointF mPrevious;
};

}  // namespace Tintora
