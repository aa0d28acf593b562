#include "Tintora/tools/patterns/RTree.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/PenLine.h"
#include "Tintora/tools/framework/ToolRandom.h"

namespace Tintora {
namespace {

constexpr int kUp = 270;
constexpr double kRadiansPerDegree = 0.01745;
constexpr int kShortestBranch = 10;
constexpr double kShortening = 0.9;
constexpr int kLengthJitter = 5;
constexpr int kAngleJitter = 20;
constexpr std::uint32_t kTreeIntervalMs = 50;

int ChooseTrunkLength(bool motley) {
    if (motley) return RandomInRange(21, 25);
    return zfxApplication::isKeyDown(zfxKeyStroke::kOption) ? RandomInRange(25, 31) : RandomInRange(18, 22);
}

Point ChooseTip(Point base, int length, int degrees) {
    const auto reach = [length](double share) {
        return static_cast<int>((length + RandomInRange(-kLengthJitter, kLengthJitter)) * share);
    };
    const double angle = degrees * kRadiansPerDegree;
    return base + Point{reach(std::cos(angle)), reach(std::sin(angle))};
}

}  // namespace

void RTree::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RAWMTool::MouseDown(point, dirty, settings);
    PaintAt(point.x, point.y, dirty);
}

void RTree::PaintAt(int x, int y, dcRegion& dirty) {
    const std::uint32_t now = sysGetMilliseconds();
    const bool plantsAgain =
        zfxApplication::isKeyDown(zfxKeyStroke::kCommand) && now - mLastTreeTime >= kTreeIntervalMs;
    if (!std::exchange(mFirstStep, false) && !plantsAgain) return;
    mLastTreeTime = now;

    const dcClipScope clip(mClipRegion);
    const ScopeExit restoreColor([this, color = mPen.color] { mPen.color = color; });
    mMotley = zfxApplication::isKeyDown(zfxKeyStroke::kShift);
    if (mMotley) mPen.color = RandomColor();

    const int length = ChooseTrunkLength(mMotley);
    mTreeBounds = {};
    mPen.size = BranchPenSize(length + length / 2);
    DrawLimb({x, y}, {x, y - length - 2});
    DrawBranch({x, y - length}, length, kUp, RandomInRange(5, 30));
    dcRegionBoundsUnionRect(dirty, mTreeBounds);
}

int RTree::BranchPenSize(int length) {
    return std::max(length / 7, 1);
}

void RTree::DrawBranch(Point base, int length, int angle, int spread) {
    if (mMotley) mPen.color = RandomColor();
    const Point left = ChooseTip(base, length, angle - spread);
    const Point right = ChooseTip(base, length, angle + spread);
    mPen.size = BranchPenSize(length);
    DrawLimb(base, left);
    DrawLimb(base, right);

    const int shorter = static_cast<int>(length * kShortening);
    if (shorter <= kShortestBranch) return;
    DrawBranch(left, shorter, angle - (spread + RandomInRange(-kAngleJitter, kAngleJitter)), spread);
    DrawBranch(right, shorter, angle + spread, spread);
}

void RTree::DrawLimb(Point from, Point to) {
    DrawPenLine(from, to, mPen);
    mTreeBounds = mTreeBounds.Union(Rect::Between(from, to).Inset(-mPen.size, -mPen.size));
}

}  // namespace Tintora
