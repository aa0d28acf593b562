/*
 * Sounds the scissors at the press and selects the dragged rectangle at the release.
 */
#include "Tintora/tools/cut/RCutSquare.h"

namespace Tintora {

void RCutSquare::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    ROSquare::MouseDown(point, dirty, settings);
    PlayFeedback(ToolFeedback::kScissors);
}

bool RCutSquare::MouseUp(Point point, dcRegion& dirty) {
    RToolModifier::MouseUp(point, dirty);
    // Corners at x 2 and 5 give 2 up to 6, four columns.
    const Rect area = Rect::At(mAnchor, {1, 1}).Union(Rect::At(mCorner, {1, 1}));
    Select(dcRegion(area.Intersection(mClipBounds)), dirty);
    return true;
}

}  // namespace Tintora
