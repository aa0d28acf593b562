// A line that circles the pointer: slowly for a chain of loops, or by almost half a turn a step for a band of stars.
// Shift colours every piece by chance.
#pragma once

#include <optional>

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RLoopingLine : public RTool {
public:
    // For tool::kLoopingLine or tool::kLoopingLine2.
    explicit RLoopingLine(int toolNumber);

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

protected:
    void OpenContents() override {}

private:
    float mAngle = 0;
    float mAngleStep = 0;
    std::optional<Point> mLastEnd;
};

}  // namespace Tintora
