// Cuts out a rectangle that includes both its corners.
#pragma once

#include "Tintora/tools/cut/RCutTool.h"
#include "Tintora/tools/shapes/ROSquare.h"

namespace Tintora {

class RCutSquare : public RCutTool<ROSquare> {
public:
    explicit RCutSquare(CListener* listener) : RCutTool(listener, tool::kModifierCutSquare) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    bool MouseUp(Point point, dcRegion& dirty) override;
};

}  // namespace Tintora
