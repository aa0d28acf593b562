/*
 * Each step mirrors the pointer's offset from the centre and draws eight line pieces. The first
 * step after a press only sets the centre. Later steps join the copies of the previous pointer to
 * those of the present one.
 */
#include "Tintora/tools/patterns/R8WayMirror.h"

#include <utility>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/PenLine.h"

namespace Tintora {
namespace {

// The copies start on an octagon around the centre.
constexpr Point kFirstCopy{-5, -10};

// An offset of (3, 1) gives (3, 1), (-3, 1), (-1, 3) and so on. The order is fixed, so equal
// indexes belong to the same copy.
std::array<Point, 8> Mirrored(Point p) {
    return {{{p.x, p.y}, {-p.x, p.y}, {-p.y, p.x}, {-p.y, -p.x}, {-p.x, -p.y}, {p.x, -p.y}, {p.y, -p.x}, {p.y, p.x}}};
}

}  // namespace

void R8WayMirror::PaintAt(int x, int y, dcRegion& dirty) {
    const Point pointer{x, y};
    const Point previousPointer = std::exchange(mPreviousPointer, pointer);
    if (std::exchange(mFirstStep, false)) {
        mCenter = pointer;
        return;
    }

    const dcClipScope clip(mClipRegion);
    mPen.size = Keys().option ? 2 : 1;
    const bool rays = Keys().command;
    const auto copies = Mirrored(kFirstCopy + pointer - mCenter);
    const auto previousCopies = Mirrored(kFirstCopy + previousPointer - mCenter);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Point from = rays ? mCenter : mCenter + copies[i];
        const Point to = mCenter + previousCopies[i];
        DrawPenLine(from, to, mPen, dirty);
    }
}

}  // namespace Tintora
