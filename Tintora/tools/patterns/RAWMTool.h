// The base of the tools that grow a figure of pen lines from the point where the stroke began.
#pragma once

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RAWMTool : public RTool {
public:
    using RTool::RTool;

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;

protected:
    void OpenContents() override {}

    bool mFirstStep = false;
};

}  // namespace Tintora
