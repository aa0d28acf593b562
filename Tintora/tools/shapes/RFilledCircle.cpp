/*
 * Draws the outline through the base class and, at the release, fills it with level strokes of the
 * inner brush. MouseUp ends the outline's press and then runs MouseDrag once more, which sets
 * mStrokeBounds; FillEllipse takes its size and centre from there. With a pen no rows are drawn.
 */
#include "Tintora/tools/shapes/RFilledCircle.h"

#include <algorithm>
#include <cmath>

namespace Tintora {

RFilledCircle::RFilledCircle(CListener* listener, int toolNumber, DrawingMode mode)
    : ROCircle(listener, toolNumber, mode) {
    mOutline.SetStyle(1, {255, 0, 0}, kDcBlack);
}

void RFilledCircle::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    mCollecting = false;
    mOutline.Clear();
    ROCircle::MouseDown(point, dirty, settings);
}

bool RFilledCircle::MouseUp(Point point, dcRegion& dirty) {
    ROCircle::MouseUp(point, dirty);
    MouseDrag(point, dirty);
    if (mInnerTool && !DrawsWithPen()) FillEllipse(mStrokeBounds.Width() / 2, mStrokeBounds.Height() / 2, dirty);
    return true;
}

void RFilledCircle::DrawSegment(Point from, Point to, dcRegion& dirty, bool selectPort) {
    if (!mCollecting) return ROCircle::DrawSegment(from, to, dirty, selectPort);
    // The segments are taken as a chain, so just the first adds its start: four segments give five
    // points.
    if (mOutline.GetCount() == 0) mOutline.AddPoint(from);
    mOutline.AddPoint(to);
}

void RFilledCircle::FillEllipse(int halfWidth, int halfHeight, dcRegion& dirty) {
    const Point center = mStrokeBounds.Center();
    const int step = std::max(mInnerTool->GetSize() / 2, 1);
    const int half = step / 2;
    const int inset = mInnerTool->GetToolNumber() == tool::kMarker ? 0 : step;
    const auto a = static_cast<float>(halfWidth);
    const auto b = static_cast<float>(halfHeight);
    // With halves of 20 and a brush of 8, step is 4 and half is 2: y runs from 16 to -16, and at
    // 16 reach is 18, so x is 8. A halfHeight of 0 never enters the loop, so b * b is no zero
    // divisor.
    for (int y = halfHeight - step; y > half - halfHeight; y -= step) {
        // Measuring each chord half a step further out keeps the strokes inside the outline.
        const auto reach = static_cast<float>(y >= half ? y + half : y - half);
        const int x = static_cast<int>(std::sqrt(std::max(0.0F, a * a - reach * reach * a * a / (b * b))));
        DrawSegment(center + Point{inset / 2 - x, -y}, center + Point{x - inset, -y}, dirty, false);
    }
}

}  // namespace Tintora
