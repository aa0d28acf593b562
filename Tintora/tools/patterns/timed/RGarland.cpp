/*
 * Draws a burst of eleven lines from the pointer at each PaintAt. All are mSize long, but their
 * angles are drawn by chance, so they may bunch or overlap.
 */
#include "Tintora/tools/patterns/timed/RGarland.h"

#include <numbers>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/PenLine.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kIntervalMs = 20;
constexpr int kSpokeCount = 11;

}  // namespace

ToolResult RGarland::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RTimedTool::ActivateInRegion(port, region);
    mInterval = kIntervalMs;
    mPen.size = 2;
    return result;
}

void RGarland::PaintAt(int x, int y, dcRegion& dirty) {
    const dcClipScope clip(mClipBounds);
    for (int spoke = 0; spoke < kSpokeCount; ++spoke) {
        // The angle is picked in whole degrees and turned into radians: 90 becomes pi / 2.
        const Point end = PointOnCircle({x, y}, mSize, Random().InRange(0, 360) * std::numbers::pi / 180);
        mPen.color = Keys().shift ? mSettings.colour : Random().Colour();
        DrawPenLine({x, y}, end, mPen, dirty);
    }
}

}  // namespace Tintora
