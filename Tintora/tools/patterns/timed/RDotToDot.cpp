/*
 * Sets numbered dots along a drag and shows the line through them only until the release. The
 * saved copy of the picture holds the dots but not the line, so restoring it wipes the line alone.
 */
#include "Tintora/tools/patterns/timed/RDotToDot.h"

#include <string>

#include "Gravix/graphics/dcGraphics.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kIntervalMs = 400;
constexpr Rect kDot{-2, -2, 2, 2};
constexpr Rect kNumberBox{-2, -2, 22, 22};

}  // namespace

ToolResult RDotToDot::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RTimedTool::ActivateInRegion(port, region);
    mInterval = kIntervalMs;
    mPath.SetPort(port, mClipBounds);
    return result == ToolResult::kReady ? Attach(port, mClipBounds) : result;
}

void RDotToDot::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTimedTool::MouseDown(point, dirty, settings);
    Save(mClipBounds);
    mPen.color = settings.colour;
    mPath.Clear();
    mPath.SetStyle(mPen.size, mPen.color, mPen.color);
    // Lets the first dot appear without any movement.
    mReady = true;
    mDotNumber = 1;
}

void RDotToDot::PaintAt(int x, int y, dcRegion& dirty) {
    // A point outside the bounds leaves mReady set, so the dot can still come later.
    if (!mReady || !mClipBounds.Contains(Point{x, y})) return;
    mReady = false;

    const dcClipScope clip(mClipRegion);
    Restore(mClipBounds);
    const Rect numbered = DrawNumberedDot({x, y});
    // Must come after the dot and before the line: earlier the next Restore would erase the dot,
    // later it would bring the line back.
    Save(numbered);

    mPath.AddPoint({x, y});
    Rect joined = mPath.GetBounds();
    mPath.Draw(true, joined);
    dcRegionBoundsUnionRect(dirty, joined.Union(numbered));
    Sounds().Play(ToolSound::kSpecialFx);
}

// The box covers the dot as well: at (100, 50) it spans (98, 48) to (122, 72).
Rect RDotToDot::DrawNumberedDot(Point point) {
    const dcPenScope pen(mPen.color);
    (void)dcPaintOval(kDot.Offset(point), mPen.color);
    (void)dcDrawTextBox(kNumberBox.Offset(point), kDcAlignCentered, std::to_string(mDotNumber++));
    return kNumberBox.Offset(point);
}

bool RDotToDot::MouseUp(Point point, dcRegion& dirty) {
    const bool ended = RTimedTool::MouseUp(point, dirty);
    Restore(mClipBounds);
    dcRegionBoundsUnionRect(dirty, mClipBounds);
    return ended;
}

}  // namespace Tintora
