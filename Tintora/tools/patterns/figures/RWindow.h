// A window, stretched over the dragged rectangle. The painting shows through its glass.
#pragma once

#include "Tintora/tools/patterns/figures/RDragFigure.h"

namespace Tintora {

class RWindow : public RDragFigure {
public:
    RWindow() : RDragFigure(tool::kWindow, kIconID) {}

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;

protected:
    Rect DrawFigure(Point point) override;

private:
    static constexpr int kIconID = 3534;

    platform::Image mPicture;
};

}  // namespace Tintora
