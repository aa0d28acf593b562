// Scribbles from one chance point near the pointer to the next. Shift colours every scratch by chance.
#pragma once

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RScratchyPen : public RTool {
public:
    RScratchyPen() : RTool(tool::kScratchyPen, ResourceIDOf(tool::kScratchyPen)) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

protected:
    void OpenContents() override {}

private:
    Point mLastEnd;
};

}  // namespace Tintora
