/*
 * Fills a flattened oval around the pointer that is larger at each PaintAt. The radius lives in
 * mBlotRadius between calls, and a press sets it back to mSize.
 */
#include "Tintora/tools/patterns/timed/RLeakyPen.h"

#include "Gravix/graphics/dcScopes.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kIntervalMs = 40;
constexpr double kGrowth = 0.5;
constexpr double kFlattening = 0.8;

}  // namespace

ToolResult RLeakyPen::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RTimedTool::ActivateInRegion(port, region);
    mInterval = kIntervalMs;
    return result;
}

void RLeakyPen::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTimedTool::MouseDown(point, dirty, settings);
    mBlotRadius = mSize;
}

void RLeakyPen::PaintAt(int x, int y, dcRegion& dirty) {
    // Grows before it draws, so a size of 5 starts with a radius of 5.5.
    mBlotRadius += kGrowth;
    const double halfHeight = mBlotRadius * kFlattening;
    const platform::RectF blot{x - mBlotRadius, y - halfHeight, 2 * mBlotRadius, 2 * halfHeight};
    const dcClipScope clip(mClipBounds);
    if (const dcCanvasScope canvas; canvas) canvas->Fill(platform::Path().AddOval(blot), mSettings.colour.pixel());
    const int halfWidth = static_cast<int>(mBlotRadius) + 1;
    // Dividing by 1.25 equals multiplying by kFlattening, so the two must change together. A
    // radius of 10.5 gives a half height of 8.4, marked as 9.
    const int halfHigh = static_cast<int>(mBlotRadius / 1.25) + 1;
    dcRegionBoundsUnionRect(dirty, {x - halfWidth, y - halfHigh, x + halfWidth, y + halfHigh});
}

}  // namespace Tintora
