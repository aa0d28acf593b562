// Cuts out a polygon, one corner a click. A click with a modifier key closes it from anywhere.
#pragma once

#include "Tintora/tools/cut/RCutTool.h"
#include "Tintora/tools/shapes/ROPoly.h"

namespace Tintora {

class RCutPoly : public RCutTool<ROPoly> {
public:
    explicit RCutPoly(CListener* listener) : RCutTool(listener, tool::kModifierCutPoly) { mIncremental = false; }

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    bool MouseUp(Point point, dcRegion& dirty) override;
};

}  // namespace Tintora
