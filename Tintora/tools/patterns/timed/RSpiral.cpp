/*
 * Winds a spiral around the press, one short line at each PaintAt, whose own coordinates are
 * ignored. The angle, radius and last end point carry over from step to step, and the colours come
 * in turn from a set drawn by chance at activation.
 */
#include "Tintora/tools/patterns/timed/RSpiral.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/PenLine.h"

namespace Tintora {
namespace {

struct Winding {
    float growth = 0;
    int penSize = 0;
};

// Growth is in pixels for each step, so at 32 steps a turn 0.08 sets the windings about 2.6 apart.
constexpr Winding kPlain{0.08F, 3};
constexpr Winding kWide{0.2F, 3};
constexpr Winding kThin{0.075F, 1};

constexpr std::uint32_t kIntervalMs = 1;
constexpr float kFirstRadius = 1.5F;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kAngleStep = kFullTurn / 32;

// Serves the dirty rectangle only; the line itself keeps its fractions.
Point Rounded(platform::PointF p) {
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

}  // namespace

ToolResult RSpiral::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RTimedTool::ActivateInRegion(port, region);
    std::ranges::generate(mColors, [this] { return Random().Colour(); });
    mInterval = kIntervalMs;
    return result;
}

void RSpiral::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTimedTool::MouseDown(point, dirty, settings);
    mColorIndex = 0;
    mAngle = 0;
    mRadius = kFirstRadius;
    mCenter = point;
    // The first line therefore runs from the centre out to kFirstRadius.
    mPrevious = platform::PointF::From(point);
}

void RSpiral::PaintAt(int /*x*/, int /*y*/, dcRegion& dirty) {
    const Winding winding = Keys().control ? kWide : Keys().shift ? kThin : kPlain;
    // Option freezes the colour and the pen size alike, while Control and Shift still change the
    // growth.
    if (!Keys().option) {
        // Steps on before use, so a spiral opens with entry 1, and entry 0 follows entry 15.
        mColorIndex = (mColorIndex + 1) % mColors.size();
        mPen.color = mColors[mColorIndex];
        mPen.size = winding.penSize;
    }

    const platform::PointF next{mCenter.x + double{mRadius} * std::cos(mAngle),
                                mCenter.y + double{mRadius} * std::sin(mAngle)};
    const dcClipScope clip(mClipRegion);
    DrawPenLineF(mPrevious, next, mPen);
    dcRegionBoundsUnionRect(dirty,
                            Rect::Between(Rounded(mPrevious), Rounded(next)).Inset(-2 * mPen.size, -2 * mPen.size));

    mAngle = mAngle >= kFullTurn ? 0 : mAngle + kAngleStep;
    mRadius += winding.growth;
    mPrevious = next;
}

}  // namespace Tintora
