/*
 * Scales geometry between the reference canvas and a given canvas, separately in each direction.
 * Points are made relative to one canvas's corner, scaled, then moved to the other's corner;
 * rectangles go corner by corner, so edges that touch still touch after conversion.
 */
#include "Tintora/document/pages/RDocumentTransformer.h"

#include <cstdint>

#include "Tintora/document/pages/PageScreen.h"

namespace Tintora {
namespace {

int Convert(int value, float scale, int offset = 0) {
    // The offset is added before rounding, so there is one rounding per coordinate. For results
    // from zero up, adding a half before the cut rounds to the nearest: 10.5 gives 11.
    const float exact = static_cast<float>(value) * scale + static_cast<float>(offset);
    return static_cast<std::int16_t>(static_cast<int>(exact + 0.5f));
}

Rect Scaled(const Rect& rect, float x, float y) {
    return {Convert(rect.left, x), Convert(rect.top, y), Convert(rect.right, x), Convert(rect.bottom, y)};
}

Rect FromCorners(Point topLeft, Point bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace

RDocumentTransformer::RDocumentTransformer() : RDocumentTransformer(PageScreen::CanvasRect()) {}

// The scales are worked out from mCanvasRect, which must therefore stay declared before them.
RDocumentTransformer::RDocumentTransformer(const Rect& canvasRect)
    : mCanvasRect(canvasRect.IsEmpty() ? kReferenceRect : canvasRect),
      mXScale(static_cast<float>(mCanvasRect.Width()) / kReferenceRect.Width()),
      mYScale(static_cast<float>(mCanvasRect.Height()) / kReferenceRect.Height()),
      mXScaleInverse(1 / mXScale),
      mYScaleInverse(1 / mYScale) {}

// On a canvas of 1200 by 904 at (0, 0) both scales are 2, so (212, 148) becomes (100, 100) from
// the corner, then (200, 200).
Point RDocumentTransformer::ToCanvasPoint(Point stored) const {
    const Point local = stored - kReferenceRect.TopLeft();
    return {Convert(local.x, mXScale, mCanvasRect.left), Convert(local.y, mYScale, mCanvasRect.top)};
}

Point RDocumentTransformer::ToDocumentPoint(Point onCanvas) const {
    const Point local = onCanvas - mCanvasRect.TopLeft();
    return {Convert(local.x, mXScaleInverse, kReferenceRect.left),
            Convert(local.y, mYScaleInverse, kReferenceRect.top)};
}

Rect RDocumentTransformer::ToCanvasRect(const Rect& stored) const {
    return FromCorners(ToCanvasPoint(stored.TopLeft()), ToCanvasPoint(stored.BottomRight()));
}

Rect RDocumentTransformer::ToDocumentRect(const Rect& onCanvas) const {
    return FromCorners(ToDocumentPoint(onCanvas.TopLeft()), ToDocumentPoint(onCanvas.BottomRight()));
}

Rect RDocumentTransformer::ScaleToCanvas(const Rect& stored) const {
    return Scaled(stored, mXScale, mYScale);
}

Rect RDocumentTransformer::ScaleToDocument(const Rect& onCanvas) const {
    return Scaled(onCanvas, mXScaleInverse, mYScaleInverse);
}

}  // namespace Tintora
