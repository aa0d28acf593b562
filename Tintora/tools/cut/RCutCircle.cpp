/*
 * Drags out an ellipse as RFilledCircle does, and selects what its outline holds at the release.
 */
#include "Tintora/tools/cut/RCutCircle.h"

namespace Tintora {

void RCutCircle::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RFilledCircle::MouseDown(point, dirty, settings);
    PlayFeedback(ToolFeedback::kScissors);
}

bool RCutCircle::MouseUp(Point point, dcRegion& dirty) {
    mCollecting = true;
    MouseDrag(point, dirty);
    RToolModifier::MouseUp(point, dirty);
    // A release on the anchor selects with an empty region.
    Select(point == mAnchor ? dcRegion() : RegionInsideOutline(mOutline.GetPoints(), mClipBounds), dirty);
    return true;
}

}  // namespace Tintora
