// A window, stretched over the dragged rectangle. The painting shows through its glass.
#pragma once

#include "Tintora/tools/patterns/figures/RDragFigure.h"

namespace Tintora {

class RWindow : public RDragFigure {
public:
    RWindow() : RDragFigure(tool::kWindow, ResourceIDOf(tool::kWindow)) {}

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;

protected:
    Rect DrawFigure(Point point) override;

private:
    platform::Image mPicture;
};

}  // namespace Tintora
