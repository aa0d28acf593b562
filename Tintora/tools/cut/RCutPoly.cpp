/*
 * Adds cutting to the polygon tool: corners gather over several presses, and once the polygon
 * ends, its inside is selected.
 */
#include "Tintora/tools/cut/RCutPoly.h"

namespace Tintora {
namespace {

constexpr int kLeastCorners = 3;

}  // namespace

void RCutPoly::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    const bool firstCorner = !mMouseIsDown;
    ROPoly::MouseDown(point, dirty, settings);
    if (firstCorner) PlayFeedback(ToolFeedback::kScissors);
}

bool RCutPoly::MouseUp(Point point, dcRegion& dirty) {
    // The last corner is dropped. Asking for more than three beforehand means four leave three,
    // still enough for an area.
    if (mMouseIsDown && mSettings.modifiers & ToolSettings::kModifiedPress && mPolygon.GetCount() > kLeastCorners) {
        mPolygon.RemoveLastAndRebound();
        Finish(dirty, false);
    }
    if (!EndPress(point, dirty, false)) return false;
    Select(mPolygon.GetCount() >= kLeastCorners ? RegionInsideOutline(mPolygon.GetPoints(), mClipBounds) : dcRegion(),
           dirty);
    return true;
}

}  // namespace Tintora
