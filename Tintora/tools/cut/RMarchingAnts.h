// The thin black pen with which the cut tools show their outline. The cut panel owns it.
#pragma once

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RMarchingAnts : public RTool {
public:
    RMarchingAnts() : RTool(tool::kMarchingAnts) { mBrushRect = mBrushRect.Inset(-1, -1); }

    void MouseDrag(Point point, dcRegion& dirty) override { DrawSegment(mLastPoint, point, dirty, true); }
    // Always into the current port.
    void DrawSegment(Point from, Point to, dcRegion& dirty, bool selectPort) override;

protected:
    void OpenContents() override {}
};

}  // namespace Tintora
