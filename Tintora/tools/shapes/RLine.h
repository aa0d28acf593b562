// A straight line. Shift snaps it to the axes and diagonals.
#pragma once

#include "Tintora/tools/drag/RToolModifier.h"

namespace Tintora {

class RLine : public RToolModifier {
public:
    explicit RLine(CListener* listener) : RToolModifier(tool::kModifierLine, listener) {}

    void MouseDrag(Point point, dcRegion& dirty) override;
    static Point Snap(Point delta);

protected:
    void AddShapePath(platform::Path& path, Point point) override;
};

}  // namespace Tintora
