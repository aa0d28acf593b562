/*
 * Each step moves the angle on, finds the point at that angle on a circle around the pointer, and
 * joins it to the previous one.
 */
#include "Tintora/tools/patterns/RLoopingLine.h"

#include <cmath>
#include <numbers>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/PenLine.h"

namespace Tintora {
namespace {

// In radians: about 23 degrees, or nearly 16 steps a turn. The star step is about 172 degrees.
constexpr float kLoopStep = 0.4F;
constexpr float kStarStep = 3.0F;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

RLoopingLine::RLoopingLine(int toolNumber)
    : RTool(toolNumber, ResourceIDOf(toolNumber)),
      mAngleStep(toolNumber == tool::kLoopingLine ? kLoopStep : kStarStep) {
    mPen.size = 2;
}

void RLoopingLine::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    mLastEnd.reset();
    mAngle = 0;
    PlayFeedback(ToolFeedback::kBrush);
}

void RLoopingLine::PaintAt(int x, int y, dcRegion& dirty) {
    const Point end = PointOnCircle({x, y}, mSize, mAngle);
    // Staying within one turn keeps the float precise on long strokes.
    mAngle = std::fmod(mAngle + mAngleStep, kFullTurn);
    mPen.color = Keys().shift ? Random().Colour() : mSettings.colour;

    const dcClipScope clip(mClipBounds);
    if (mLastEnd) DrawPenLine(*mLastEnd, end, mPen, dirty);
    mLastEnd = end;
}

}  // namespace Tintora
