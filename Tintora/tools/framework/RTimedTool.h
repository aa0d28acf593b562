// The base of the tools that paint by the clock for as long as the button is held, whether the mouse moves or not.
#pragma once

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RTimedTool : public RTool {
public:
    using RTool::RTool;

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point /*point*/, dcRegion& /*dirty*/) override {}
    // Gives PaintAt the point when a step is due. A tool that fell behind catches up by one step a poll.
    void Track(Point point, dcRegion& dirty) override;

protected:
    static constexpr std::uint32_t kDefaultIntervalMs = 50;

    void OpenContents() override {}

    std::uint32_t mInterval = kDefaultIntervalMs;
    std::uint32_t mNextStepTime = 0;
};

}  // namespace Tintora
