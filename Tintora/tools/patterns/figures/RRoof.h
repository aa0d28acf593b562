// A roof of tiles that keep their size, however far it is stretched.
#pragma once

#include "Tintora/tools/patterns/figures/RDragFigure.h"

namespace Tintora {

class RRoof : public RDragFigure {
public:
    RRoof() : RDragFigure(tool::kRoof, ResourceIDOf(tool::kRoof)) {}
    ~RRoof() override;

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;

protected:
    Rect DrawFigure(Point point) override;

private:
    unsigned mTexture = 0;
    Size mTextureSize;
};

}  // namespace Tintora
