// Leaves a tube of faint rings in the child's colour, lined with its pale opposite. Shift makes them fainter still.
#pragma once

#include "Tintora/tools/opengl/RGLTool.h"

namespace Tintora {

class RWhispyCircle : public RGLTool {
public:
    RWhispyCircle() : RGLTool(tool::kWhispyCircle, ResourceIDOf(tool::kWhispyCircle)) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

protected:
    void InitSizes() override { mSizePresets = {5, 15, 25}; }

private:
    void CompileRings();
};

}  // namespace Tintora
