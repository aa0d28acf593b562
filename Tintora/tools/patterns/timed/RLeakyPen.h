// A blot that spreads while the pointer rests, and starts small again when it moves.
#pragma once

#include "Tintora/tools/framework/RTimedTool.h"

namespace Tintora {

class RLeakyPen : public RTimedTool {
public:
    RLeakyPen() : RTimedTool(tool::kLeakyPen, ResourceIDOf(tool::kLeakyPen)) {}

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point /*point*/, dcRegion& /*dirty*/) override { mBlotRadius = mSize; }
    void PaintAt(int x, int y, dcRegion& dirty) override;

protected:
    void InitSizes() override { mSizePresets = {2, 5, 10}; }

private:
    double mBlotRadius = 0;
};

}  // namespace Tintora
