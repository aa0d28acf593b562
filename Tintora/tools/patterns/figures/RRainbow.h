// A rainbow that fills the dragged rectangle. Option makes it thin, Shift faint and Command solid.
#pragma once

#include "Tintora/tools/patterns/figures/RDragFigure.h"

namespace Tintora {

class RRainbow : public RDragFigure {
public:
    RRainbow() : RDragFigure(tool::kRainbow, ResourceIDOf(tool::kRainbow)) {}
    ~RRainbow() override;

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    // Also paints when a modifier key changes while the pointer rests.
    void Track(Point point, dcRegion& dirty) override;

protected:
    Rect DrawFigure(Point point) override;

private:
    unsigned mFirstList = 0;
    unsigned mTexture = 0;
    float mOpacity = 0;
    bool mThin = false;
};

}  // namespace Tintora
