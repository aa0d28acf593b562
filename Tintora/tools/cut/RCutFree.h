// Cuts along a freehand loop, which the release closes.
#pragma once

#include <vector>

#include "Tintora/tools/cut/RCutTool.h"

namespace Tintora {

class RCutFree : public RCutTool<RToolModifier> {
public:
    explicit RCutFree(CListener* listener) : RCutTool(tool::kModifierCutFree, listener) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point point, dcRegion& dirty) override;
    bool MouseUp(Point point, dcRegion& dirty) override;

private:
    // Not a tPoly: a slow hand gives more points in one loop than that holds.
    std::vector<Point> mOutline;
};

}  // namespace Tintora
