/*
 * Adds the fill once ROPoly has closed the outline. MouseUp asks EndPress whether the polygon is
 * finished, then picks FillWithPen, which renders the whole shape as one path, or ScanFill, which
 * walks down the rows and draws strokes between pairs of edges. Both read the corners left in
 * mPolygon.
 */
#include "Tintora/tools/shapes/RFilledPoly.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Tintora {

// Follows one edge downwards in whole numbers. dy must be above 0, or Advance could loop without
// end. With dx 5 and dy 10, three rows make error 25, so x moves by 2 for an exact 1.5.
struct RFilledPoly::RPolyEdge {
    RPolyEdge(Point top, Point bottom)
        : yStart(top.y), yEnd(bottom.y), x(top.x), dx(bottom.x - top.x), dy(bottom.y - top.y), error(dy) {}

    void Advance(int rows) {
        for (error += dx * rows; error > dy; error -= dy) ++x;
        for (; error < 0; error += dy) --x;
    }

    int yStart = 0;
    int yEnd = 0;
    int x = 0;
    int dx = 0;
    int dy = 0;
    int error = 0;
};

bool RFilledPoly::MouseUp(Point point, dcRegion& dirty) {
    if (!EndPress(point, dirty, false)) return false;
    if (mPolygon.GetCount() < 3 || !mInnerTool) return true;
    if (DrawsWithPen())
        FillWithPen(dirty);
    else
        ScanFill(dirty);
    return true;
}

void RFilledPoly::FillWithPen(dcRegion& dirty) {
    // While this is off, GetPointsToDraw returns all corners instead of the last two.
    const bool incremental = std::exchange(mIncremental, false);
    const DrawingMode mode = std::exchange(mDrawingMode, DrawingMode::kEvenOddFill);
    MoveBrushTo(mPolygon.GetPoint(0));
    RenderShape(mPolygon.GetPoint(0));
    MarkRubberBand(mPolygon.GetBounds(), dirty);
    mIncremental = incremental;
    mDrawingMode = mode;
}

void RFilledPoly::ScanFill(dcRegion& dirty) {
    RPolyEdgeTable edges;
    for (int i = 0; i < mPolygon.GetCount(); ++i) {
        const Point p = mPolygon.GetPoint(i);
        const Point q = mPolygon.GetPoint((i + 1) % mPolygon.GetCount());
        if (p.y != q.y) edges.emplace_back(p.y < q.y ? p : q, p.y < q.y ? q : p);
    }
    if (edges.empty()) return;
    std::ranges::stable_sort(edges, {}, &RPolyEdge::yStart);

    const int step = std::max(mInnerTool->GetSize() / 2, 1);
    RPolyEdgeList active;
    auto next = edges.begin();
    for (int y = next->yStart + step / 2; next != edges.end() || !active.empty(); y += step) {
        for (; next != edges.end() && next->yStart <= y; ++next) active.emplace_back(*next).Advance(step / 2);
        // An edge stops short of its bottom row, so a corner shared by an upper and a lower edge
        // counts once and the pairs stay even.
        std::erase_if(active, [y](const RPolyEdge& edge) { return edge.yEnd <= y; });
        std::ranges::stable_sort(active, {}, &RPolyEdge::x);
        // Crossings at 2, 5, 9 and 12 give strokes from 2 to 5 and from 9 to 12.
        for (std::size_t i = 1; i < active.size(); i += 2)
            if (active[i].x > active[i - 1].x) DrawSegment({active[i - 1].x, y}, {active[i].x, y}, dirty, false);
        for (RPolyEdge& edge : active) edge.Advance(step);
    }
}

}  // namespace Tintora
