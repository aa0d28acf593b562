// Leaves a ribbon of see-through triangles, each turned a little further. Option doubles them, Command makes them
// stronger and Shift fainter.
#pragma once

#include "Tintora/tools/opengl/RGLTool.h"

namespace Tintora {

class RTriSpin : public RGLTool {
public:
    RTriSpin() : RGLTool(tool::kTriSpin, ResourceIDOf(tool::kTriSpin)) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

private:
};

}  // namespace Tintora
