/*
 * Draws the outline through ROSquare and then, unless a pen is in use, lays level brush strokes
 * across the box in a further press of the inner tool.
 */
#include "Tintora/tools/shapes/RFilledSquare.h"

#include <algorithm>

namespace Tintora {

bool RFilledSquare::MouseUp(Point point, dcRegion& dirty) {
    ROSquare::MouseUp(point, dirty);
    if (!mInnerTool || DrawsWithPen()) return true;

    Rect box = Rect::Between(mAnchor, mCorner);
    if (mInnerTool->GetToolNumber() != tool::kMarker)
        box = box.Inset(static_cast<int>(mScaledSize / 4), 0).Offset(static_cast<int>(mScaledSize / 12), 0);

    mInnerTool->MouseDown(mAnchor, dirty, mSettings);
    // A height of 100 and a scaled size of 20 give 10 rows; strokes 1 to 9 lie 10 apart, and the
    // top and bottom are left to the outline.
    const int rows = static_cast<int>(static_cast<float>(box.Height()) / std::max(mScaledSize / 2, 1.0F) + 0.5F);
    for (int row = 1; row < rows; ++row) {
        const int y = box.top + box.Height() * row / rows;
        DrawSegment({box.right, y}, {box.left, y}, dirty, false);
    }
    mInnerTool->MouseUp(mCorner, dirty);
    MarkRubberBand(box, dirty);
    return true;
}

}  // namespace Tintora
