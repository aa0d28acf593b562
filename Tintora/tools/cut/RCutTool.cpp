/*
 * Turns an outline into a region by filling it black on a white off-screen mask and collecting the
 * pixels that are not white.
 */
#include "Tintora/tools/cut/RCutTool.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/tools/drag/RegionFromPixels.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {

dcRegion RegionInsideOutline(std::span<const Point> outline, const Rect& limits) {
    Rect bounds;
    platform::Path path;
    for (const Point point : outline) {
        bounds = bounds.Union(Rect::At(point, {1, 1}));
        if (path.IsEmpty()) path.MoveTo(platform::PointF::From(point));
        path.LineTo(platform::PointF::From(point));
    }
    bounds = bounds.Intersection(limits);
    if (bounds.IsEmpty()) return {};

    const dcOwnedPort mask(bounds.GetSize());
    mask.pixels().Fill(kDcWhite.pixel());
    {
        platform::Canvas canvas(mask.pixels());
        // Smoothed edges would leave grey pixels, which RegionFromPixels would count as inside.
        canvas.SetAntialias(false);
        canvas.Translate(-bounds.left, -bounds.top);
        canvas.Fill(path, kDcBlack.pixel(), platform::FillRule::kEvenOdd);
    }
    dcRegion inside = RegionFromPixels(mask.id(), mask.rect()).value_or(dcRegion());
    // The mask starts at 0, 0, so a bounds.left of 40 moves its column 3 back to 43.
    dcOffsetRegion(inside, bounds.left, bounds.top);
    return inside;
}

}  // namespace Tintora
