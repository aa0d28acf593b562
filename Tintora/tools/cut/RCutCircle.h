// Cuts out an ellipse.
#pragma once

#include "Tintora/tools/cut/RCutTool.h"
#include "Tintora/tools/shapes/RFilledCircle.h"

namespace Tintora {

// Joins the ellipse drag of RFilledCircle to the selecting of RCutTool: the press starts the
// shape, and the release selects inside it.
class RCutCircle : public RCutTool<RFilledCircle> {
public:
    explicit RCutCircle(CListener* listener) : RCutTool(listener, tool::kModifierCutCircle) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    bool MouseUp(Point point, dcRegion& dirty) override;
};

}  // namespace Tintora
