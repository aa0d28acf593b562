// A pyramid seen from above: four faces in colours of chance, from a square around the press to the pointer.
#pragma once

#include "Tintora/tools/patterns/figures/RDragFigure.h"

namespace Tintora {

class RHalo : public RDragFigure {
public:
    RHalo() : RDragFigure(tool::kHalo, ResourceIDOf(tool::kHalo)) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;

protected:
    void InitSizes() override { mSizePresets = {10, 20, 40}; }
    Rect DrawFigure(Point point) override;

private:
    std::array<dcColor, 4> mSideColors{};
};

}  // namespace Tintora
