/*
 * Keeps points in a fixed array with mCount as the live length, so removing one only lowers the
 * count. Bounds are tracked apart: AddPoint extends them, but after AppendPoint or RemoveLast they
 * can be stale until RecomputeBounds runs. Draw uses the port, clip and style set beforehand.
 */
#include "Tintora/tools/drag/tPoly.h"

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Utility/Rectangles.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {

void tPoly::SetStyle(int lineWidth, const dcColor& color, const dcColor& secondColor) {
    mLineWidth = lineWidth;
    mColor = color;
    mSecondColor = secondColor;
}

bool tPoly::AddPoint(Point point) {
    if (!AppendPoint(point)) return false;
    // Starts at the first point, since default bounds would pull 0, 0 into the box.
    if (mCount == 1) mBounds = Rect::At(point, {});
    ExtendRectToPoint(mBounds, point);
    return true;
}

bool tPoly::AppendPoint(Point point) {
    if (mCount == kCapacity) return false;
    mPoints[mCount++] = point;
    return true;
}

bool tPoly::RemoveLast() {
    if (mCount == 0) return false;
    --mCount;
    return true;
}

bool tPoly::RemoveLastAndRebound() {
    if (!RemoveLast()) return false;
    RecomputeBounds();
    return true;
}

void tPoly::RecomputeBounds() {
    // An empty list gives empty bounds at 0, 0.
    mBounds = Rect::At(GetPoint(0), {});
    for (const Point point : GetPoints()) ExtendRectToPoint(mBounds, point);
}

void tPoly::Clear() {
    mCount = 0;
    mBounds = {};
}

void tPoly::ClampTo(const Rect& rect) {
    mBounds = mBounds.Intersection(rect);
    for (Point& point : std::span(mPoints).first(mCount)) dcClampPointToRect(mBounds, point);
}

void tPoly::Draw(bool outline, Rect& rect) const {
    // Grown before the checks, so the caller's rectangle widens even when nothing is drawn.
    rect = rect.Inset(-mLineWidth, -mLineWidth);
    const dcCanvasScope canvas(mTargetPort, false);
    if (!canvas || mCount == 0) return;
    canvas->ClipToRect(mClip);

    platform::Path path;
    path.MoveTo(platform::PointF::From(mPoints[0]));
    for (const Point point : GetPoints().subspan(1)) path.LineTo(platform::PointF::From(point));

    // Two points enclose no area, so they are stroked even when a fill is asked for.
    if (outline || mCount < 3) {
        // Thin lines stay sharp on the centres of pixels.
        canvas->Translate(0.5, 0.5);
        canvas->Stroke(path, mColor.pixel(), platform::StrokeStyle::Round(mLineWidth));
    } else {
        canvas->Fill(path, mColor.pixel(), platform::FillRule::kEvenOdd);
    }
}

}  // namespace Tintora
