/*
 * Throws six figures of chance size and place around the pointer at each PaintAt. AddBlot and
 * AddTriangle fill in a path and answer its bounds, which PaintAt widens and marks as dirty.
 */
#include "Tintora/tools/patterns/timed/RSplat.h"

#include "Gravix/graphics/dcScopes.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

using platform::PointF;

constexpr int kSplatsPerStep = 6;

}  // namespace

void RSplat::PaintAt(int x, int y, dcRegion& dirty) {
    const dcClipScope clip(mClipRegion);
    const dcCanvasScope canvas;
    if (!canvas) return;
    for (int splat = 0; splat < kSplatsPerStep; ++splat) {
        const Pixel color = (Keys().shift ? mSettings.colour : Random().Colour()).pixel();
        platform::Path path;
        const Rect bounds = Keys().option ? AddTriangle(path, {x, y}) : AddBlot(path, {x, y});
        if (Keys().command)
            canvas->Stroke(path, color, platform::StrokeStyle::Round(mSize));
        else
            canvas->Fill(path, color);
        // A stroke reaches half its width beyond the path, which this margin covers.
        dcRegionBoundsUnionRect(dirty, bounds.Inset(-mSize, -mSize));
    }
}

Rect RSplat::AddBlot(platform::Path& path, Point point) const {
    // Size 2 gives a radius between 6 and 16, and the centre then strays up to twice that radius
    // along each axis.
    const int radius = Random().InRange(3 * mSize, 8 * mSize);
    const Point center =
        point + Point{Random().InRange(-2 * radius, 2 * radius), Random().InRange(-2 * radius, 2 * radius)};
    path.AddCircle(PointF::From(center), radius);
    return Rect::At(center, {}).Inset(-radius, -radius);
}

Rect RSplat::AddTriangle(platform::Path& path, Point point) const {
    // The widest of the three jitters, so the bounds hold the other corners too. A larger jitter
    // below would need a larger reach.
    const int reach = 17 * mSize;
    const PointF corners[] = {PointF::From(Random().Jitter(point, 5 * mSize)),
                              PointF::From(Random().Jitter(point, 11 * mSize)),
                              PointF::From(Random().Jitter(point, reach))};
    path.AddPolygon(corners);
    return Rect::At(point, {}).Inset(-reach, -reach);
}

}  // namespace Tintora
