#include "Tintora/tools/patterns/timed/RSplat.h"

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/HeldKeys.h"
#include "Tintora/tools/framework/ToolRandom.h"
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
        const Pixel color = (IsShiftHeld() ? mSettings.colour : RandomColor()).pixel();
        platform::Path path;
        const Rect bounds = IsOptionHeld() ? AddTriangle(path, {x, y}) : AddBlot(path, {x, y});
        if (IsCommandHeld())
            canvas->Stroke(path, color, platform::StrokeStyle::Round(mSize));
        else
            canvas->Fill(path, color);
        dcRegionBoundsUnionRect(dirty, bounds.Inset(-mSize, -mSize));
    }
}

Rect RSplat::AddBlot(platform::Path& path, Point point) const {
    const int radius = RandomInRange(3 * mSize, 8 * mSize);
    const Point center = point + Point{RandomInRange(-2 * radius, 2 * radius), RandomInRange(-2 * radius, 2 * radius)};
    path.AddCircle(PointF::From(center), radius);
    return Rect::At(center, {}).Inset(-radius, -radius);
}

Rect RSplat::AddTriangle(platform::Path& path, Point point) const {
    const int reach = 17 * mSize;
    const PointF corners[] = {PointF::From(JitterPoint(point, 5 * mSize)), PointF::From(JitterPoint(point, 11 * mSize)),
                              PointF::From(JitterPoint(point, reach))};
    path.AddPolygon(corners);
    return Rect::At(point, {}).Inset(-reach, -reach);
}

}  // namespace Tintora
