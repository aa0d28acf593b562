// Bursts of spokes from the pointer, like tinsel: in colours of chance, or with Shift in the child's own.
#pragma once

#include "Tintora/tools/framework/RTimedTool.h"

namespace Tintora {

class RGarland : public RTimedTool {
public:
    RGarland() : RTimedTool(tool::kGarland, ResourceIDOf(tool::kGarland)) {}

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

protected:
    void InitSizes() override { mSizePresets = {10, 20, 40}; }

private:
};

}  // namespace Tintora
