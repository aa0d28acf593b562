/*
 * Paints by due time: the press sets when the first step falls, and each Track call paints at most
 * one step.
 */
#include "Tintora/tools/framework/RTimedTool.h"

#include "Gravix/Sources/OS/sysServices.h"

namespace Tintora {

ToolResult RTimedTool::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RTool::ActivateInRegion(port, region);
    // Set after the base has run LoadSettings, so an interval chosen there is replaced.
    mInterval = kDefaultIntervalMs;
    return result;
}

void RTimedTool::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    mNextStepTime = sysGetMilliseconds() + mInterval;
    RTool::MouseDown(point, dirty, settings);
    PlayFeedback(ToolFeedback::kBrush);
}

void RTimedTool::Track(Point point, dcRegion& dirty) {
    RTool::Track(point, dirty);
    // The signed difference stays right when the 32-bit clock wraps around.
    if (static_cast<std::int32_t>(sysGetMilliseconds() - mNextStepTime) <= 0) return;
    PaintAt(point.x, point.y, dirty);
    mNextStepTime += mInterval;
}

}  // namespace Tintora
