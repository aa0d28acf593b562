/*
 * A press plants one tree, and with Command held the drag plants more, at least 50 ms apart.
 * PaintAt draws the trunk, and DrawBranch then forks again and again until the branches get too
 * short. DrawLimb gathers the bounds of all the pieces, which go into the dirty region once the
 * tree is complete.
 */
#include "Tintora/tools/patterns/RTree.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/PenLine.h"

namespace Tintora {
namespace {

constexpr int kUp = 270;
constexpr double kRadiansPerDegree = 0.01745;
constexpr int kShortestBranch = 10;
constexpr double kShortening = 0.9;
constexpr int kLengthJitter = 5;
constexpr int kAngleJitter = 20;
constexpr std::uint32_t kTreeIntervalMs = 50;

int ChooseTrunkLength(ToolRandom& random, bool motley, bool tall) {
    if (motley) return random.InRange(21, 25);
    return tall ? random.InRange(25, 31) : random.InRange(18, 22);
}

Point ChooseTip(ToolRandom& random, Point base, int length, int degrees) {
    const auto reach = [&random, length](double share) {
        return static_cast<int>((length + random.InRange(-kLengthJitter, kLengthJitter)) * share);
    };
    // With y growing downwards, the sine of 270 degrees is -1 and points up.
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
    // Unsigned subtraction stays right when the clock wraps: 10 less 4294967290 gives 16.
    const bool plantsAgain = Keys().command && now - mLastTreeTime >= kTreeIntervalMs;
    // The exchange comes first, so the mark is cleared whether or not Command is held.
    if (!std::exchange(mFirstStep, false) && !plantsAgain) return;
    mLastTreeTime = now;

    const dcClipScope clip(mClipRegion);
    // Motley branches change the pen, and a later tree in the same stroke may need the chosen
    // colour again.
    const ScopeExit restoreColor([this, color = mPen.color] { mPen.color = color; });
    mMotley = Keys().shift;
    if (mMotley) mPen.color = Random().Colour();

    const int length = ChooseTrunkLength(Random(), mMotley, Keys().option);
    mTreeBounds = {};
    // A length of 20 gives a trunk 4 wide and first branches 2 wide.
    mPen.size = BranchPenSize(length + length / 2);
    // The trunk reaches two pixels past the fork, so it overlaps the branches.
    DrawLimb({x, y}, {x, y - length - 2});
    DrawBranch({x, y - length}, length, kUp, Random().InRange(5, 30));
    dcRegionBoundsUnionRect(dirty, mTreeBounds);
}

int RTree::BranchPenSize(int length) {
    return std::max(length / 7, 1);
}

void RTree::DrawBranch(Point base, int length, int angle, int spread) {
    if (mMotley) mPen.color = Random().Colour();
    const Point left = ChooseTip(Random(), base, length, angle - spread);
    const Point right = ChooseTip(Random(), base, length, angle + spread);
    mPen.size = BranchPenSize(length);
    DrawLimb(base, left);
    DrawLimb(base, right);

    // The cut to a whole number also shortens: 20, 18, 16, 14 and 12 are drawn, and 10 ends it
    // after 62 limbs.
    const int shorter = static_cast<int>(length * kShortening);
    if (shorter <= kShortestBranch) return;
    // Only the left side is jittered. A spread of 5 with a jitter of -20 turns it 15 degrees to
    // the right.
    DrawBranch(left, shorter, angle - (spread + Random().InRange(-kAngleJitter, kAngleJitter)), spread);
    DrawBranch(right, shorter, angle + spread, spread);
}

void RTree::DrawLimb(Point from, Point to) {
    DrawPenLine(from, to, mPen);
    mTreeBounds = mTreeBounds.Union(PenLineBounds(from, to, mPen));
}

}  // namespace Tintora
