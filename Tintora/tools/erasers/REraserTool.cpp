/*
 * Erases by painting white ovals or rectangles into the work port along the drag. MouseDown sizes
 * mBrushRect and centres it on the press, and PaintAt moves it by an offset and paints. The
 * rectangle therefore carries the brush's position from one call to the next, and the outline
 * takes its size from it too.
 */
#include "Tintora/tools/erasers/REraserTool.h"

#include <algorithm>
#include <optional>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {

tString REraserTool::CopyName() const {
    return GetLocalizedString("ToolNames", mShape == EraserShape::kCircle ? "Circle Eraser" : "Square Eraser");
}

void REraserTool::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    mPressPoint = point;
    const int side = static_cast<int>(mScaledSize);
    // Small brushes need closer stamps: a side of 2 gives step 1, and sides of 10 and 20 give 3.
    mSegmentStep = std::clamp(side / 3, 1, 3);
    // With a side of 10, a press at (50, 40) gives a rectangle from (45, 35) to (55, 45).
    mBrushRect = Rect::At(point - Point{side / 2, side / 2}, {side, side});
    PlayFeedback(ToolFeedback::kEraser);
}

bool REraserTool::MouseUp(Point point, dcRegion& dirty) {
    // A click without a drag has no segment to paint it, so the release stamps the brush where it
    // stands.
    if (point == mPressPoint) PaintAt(0, 0, dirty);
    return RTool::MouseUp(point, dirty);
}

void REraserTool::PaintAt(int dx, int dy, dcRegion& dirty) {
    mBrushRect = mBrushRect.Offset(dx, dy);
    // Optionals let the port and clip, when set here, last until the method returns.
    std::optional<dcPortScope> port;
    std::optional<dcClipScope> clip;
    if (!mSegmentDrawing) {
        port.emplace(mWorkPort);
        clip.emplace(mClipRegion);
    }
    if (mShape == EraserShape::kCircle)
        (void)dcPaintOval(mBrushRect, kDcWhite);
    else
        (void)dcPaintRect(mBrushRect, kDcWhite);
    // Negative insets widen the rectangle by one brush size on each side.
    dcRegionBoundsUnionRect(dirty, mBrushRect.Inset(-mScaledSizeCeil, -mScaledSizeCeil));
}

void REraserTool::DrawFeedbackShape(platform::Canvas& canvas) const {
    if (mShape == EraserShape::kCircle)
        DrawRoundOutline(canvas);
    else
        DrawSquareOutline(canvas);
}

void REraserTool::DrawRoundOutline(platform::Canvas& canvas) const {
    // The minimum keeps the outline visible for tiny brushes, and the extra 1 in the centre leaves
    // room for the line's width.
    const double radius = std::max(mBrushRect.Width() / 2.0, 2.0);
    const platform::PointF centre{radius + 1, radius + 1};
    canvas.Stroke(platform::Path().AddCircle(centre, radius - 0.7), kDcWhite.pixel());
    canvas.Stroke(platform::Path().AddCircle(centre, radius), kDcBlack.pixel());
}

void REraserTool::DrawSquareOutline(platform::Canvas& canvas) const {
    constexpr int kSmallestSide = 3;
    // A width of 2 is drawn as a box of side 3 set one further in, so the white inner box keeps a
    // side of at least 1.
    const double corner = mBrushRect.Width() < kSmallestSide ? 2.5 : 1.5;
    const double side = std::max(mBrushRect.Width(), kSmallestSide);
    canvas.Stroke(platform::Path().AddRect({corner, corner, side, side}), kDcBlack.pixel());
    canvas.Stroke(platform::Path().AddRect({corner + 1, corner + 1, side - 2, side - 2}), kDcWhite.pixel());
}

}  // namespace Tintora
