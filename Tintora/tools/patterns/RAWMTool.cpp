/*
 * Gives each stroke the chosen colour and marks its first step, which a derived PaintAt clears.
 */
#include "Tintora/tools/patterns/RAWMTool.h"

namespace Tintora {

void RAWMTool::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    mPen.color = settings.colour;
    mFirstStep = true;
    PlayFeedback(ToolFeedback::kBrush);
}

}  // namespace Tintora
