/*
 * Gathers the points of press, drags and release into one outline, and selects what it holds.
 */
#include "Tintora/tools/cut/RCutFree.h"

namespace Tintora {

void RCutFree::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RToolModifier::MouseDown(point, dirty, settings);
    // Replaces the points of an earlier loop, which would otherwise join this one.
    mOutline = {point};
    PlayFeedback(ToolFeedback::kScissors);
}

void RCutFree::MouseDrag(Point point, dcRegion& dirty) {
    mOutline.push_back(point);
    DrawSegment(mLastPoint, point, dirty, false);
}

bool RCutFree::MouseUp(Point point, dcRegion& dirty) {
    RToolModifier::MouseUp(point, dirty);
    mOutline.push_back(point);
    Select(RegionInsideOutline(mOutline, mClipBounds), dirty);
    return true;
}

}  // namespace Tintora
