/*
 * Puts a shape tool in front of an inner tool. A press goes first to the drag tool, which saves
 * the picture, then to the inner tool, whose size is taken over; painting calls are passed
 * straight on, and a release ends both. RenderShape is the other route and draws the whole shape
 * as one path. With no inner tool the forwarded calls do nothing.
 */
#include "Tintora/tools/drag/RToolModifier.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Tintora/Sources/Utility/LocalizedString.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {

void RToolModifier::SetInnerTool(RTool* tool) {
    mInnerTool = tool;
    if (mInnerTool) mInnerTool->SetContext(GetContext());
}

void RToolModifier::SetContext(const ToolContext& context) {
    RDragTool::SetContext(context);
    if (mInnerTool) mInnerTool->SetContext(context);
}

tString RToolModifier::CopyName() const {
    if (!mInnerTool) return RTool::CopyName();
    std::string name = GetLocalizedString("ToolNames", "modifierFormat").bytes();
    // Each part fills the first placeholder still left, so the inner tool's name goes before this
    // one's.
    for (const tString& part : {mInnerTool->CopyName(), RTool::CopyName()})
        if (const std::size_t at = name.find("%@"); at != std::string::npos) name.replace(at, 2, part.bytes());
    return name;
}

void RToolModifier::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    mSettings = settings;
    RDragTool::MouseDown(point, dirty, settings);
    if (!mInnerTool) return;
    mInnerTool->MouseDown(point, dirty, settings);
    SetSize(mInnerTool->GetSize());
    // A brush's first dab goes with the first rubber band, however large it is.
    mDragRect = mDragRect.Union(mInnerTool->GetBrushRect().Intersection(mClipBounds));
}

bool RToolModifier::MouseUp(Point point, dcRegion& dirty) {
    return ReleaseWithInnerTool(point, dirty);
}

bool RToolModifier::ReleaseWithInnerTool(Point point, dcRegion& dirty) {
    // The answer is this tool's own; what the inner tool returns is ignored.
    const bool finished = RTool::MouseUp(point, dirty);
    if (mInnerTool) mInnerTool->MouseUp(point, dirty);
    return finished;
}

void RToolModifier::PaintAt(int x, int y, dcRegion& dirty) {
    if (mInnerTool) mInnerTool->PaintAt(x, y, dirty);
}

void RToolModifier::DrawSegment(Point from, Point to, dcRegion& dirty, bool selectPort) {
    if (mInnerTool) mInnerTool->DrawSegment(from, to, dirty, selectPort);
}

void RToolModifier::MoveBrushTo(Point point) {
    if (mInnerTool) mInnerTool->MoveBrushTo(point);
}

bool RToolModifier::DrawsWithPen() const {
    return mInnerTool && mInnerTool->GetToolNumber() == tool::kCircle;
}

void RToolModifier::RenderShape(Point point) {
    using enum DrawingMode;
    const dcCanvasScope canvas(mWorkPort, false);
    if (!canvas) return;
    canvas->ClipToRect(mClipBounds);

    platform::Path path;
    AddShapePath(path, point);
    const Pixel color = mSettings.colour.pixel();
    const bool evenOdd = mDrawingMode == kEvenOddFill || mDrawingMode == kEvenOddFillAndStroke;
    if (mDrawingMode != kStroke)
        canvas->Fill(path, color, evenOdd ? platform::FillRule::kEvenOdd : platform::FillRule::kNonZero);
    // Relies on the order of DrawingMode: kStroke and the two modes after it get a stroke, drawn
    // over any fill.
    if (mDrawingMode >= kStroke) canvas->Stroke(path, color, platform::StrokeStyle::Round(mScaledSize));
}

void RToolModifier::PressWithCross(Point point, dcRegion& dirty, const ToolSettings& settings) {
    if (mInnerTool) mInnerTool->SetOutlineShape(OutlineShape::kSquare);
    // The qualified call keeps a subclass that overrides MouseDown from being entered again.
    RToolModifier::MouseDown(point, dirty, settings);
    if (mInnerTool) mInnerTool->SetOutlineShape(OutlineShape::kRound);
}

Point RToolModifier::ConstrainToSquare(Point point) const {
    if (!Keys().shift) return point;
    const Point delta = point - mAnchor;
    // From an anchor of 10, 10 the point 14, 3 gives a side of 7 and the corner 17, 3. A delta of
    // 0 counts as negative.
    const int side = std::max(std::abs(delta.x), std::abs(delta.y));
    return mAnchor + Point{delta.x > 0 ? side : -side, delta.y > 0 ? side : -side};
}

Rect RToolModifier::WidenToHalfBrush(Rect box) const {
    // A size of 9 gives 4, so a width of -2 becomes -4 and keeps its direction; a width of 0 grows
    // to the right.
    const int least = mSize / 2;
    if (std::abs(box.Width()) < least) box.right = box.left + (box.Width() < 0 ? -least : least);
    if (std::abs(box.Height()) < least) box.bottom = box.top + (box.Height() < 0 ? -least : least);
    return box;
}

}  // namespace Tintora
