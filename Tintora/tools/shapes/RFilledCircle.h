// An ellipse that a brush fills with rows of strokes at the release. It can also collect its outline as a polygon.
#pragma once

#include "Tintora/tools/drag/tPoly.h"
#include "Tintora/tools/shapes/ROCircle.h"

namespace Tintora {

class RFilledCircle : public ROCircle {
public:
    explicit RFilledCircle(CListener* listener, int toolNumber = tool::kModifierFCircle,
                           DrawingMode mode = DrawingMode::kEvenOddFillAndStroke);

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    bool MouseUp(Point point, dcRegion& dirty) override;
    void DrawSegment(Point from, Point to, dcRegion& dirty, bool selectPort) override;

protected:
    bool mCollecting = false;  // Segments go into mOutline instead of onto the picture.
    tPoly mOutline;

private:
    void FillEllipse(int halfWidth, int halfHeight, dcRegion& dirty);
};

}  // namespace Tintora
