#include "Tintora/tools/brushes/wacky/RBlurBrush.h"

namespace Tintora {
namespace {

Pixel Blurred(PixelView before, Point at, float share) {
    // Nine values fit into sixteen bits, so red and blue are summed together.
    Pixel redAndBlue = 0;
    int green = 0;
    for (int y = at.y - 1; y <= at.y + 1; ++y) {
        for (int x = at.x - 1; x <= at.x + 1; ++x) {
            redAndBlue += before.At(x, y) & 0xFF00FF;
            green += GreenOf(before.At(x, y));
        }
    }
    const auto channel = [keep = 1 - share, ninth = share / 9](int center, auto sum) {
        return std::min(255,
                        static_cast<int>(keep * static_cast<float>(center) + 0.5F + ninth * static_cast<float>(sum)));
    };
    const Pixel center = before.At(at.x, at.y);
    return MakePixel(channel(RedOf(center), redAndBlue >> 16), channel(GreenOf(center), green),
                     channel(BlueOf(center), redAndBlue & 0xFFFF));
}

}  // namespace

void RBlurBrush::PaintAt(int dx, int dy, dcRegion& dirty) {
    mBrushRect = mBrushRect.Offset(dx, dy);
    if (mBlurBuffer.IsEmpty() || !mBrushRect.Intersects(mStrokeClip.Inset(mSize, mSize))) return;

    const PixelView before = mBlurBuffer.View();
    platform::CopyPixels(before, GetPicture().Crop(mBrushRect));
    ForEachCovered(mPad, mBrushRect, [before, inner = before.Bounds().Inset(1, 1)](const Spot& spot) {
        if (inner.Contains(spot.inPad))
            spot.pixel = Blurred(before, spot.inPad, static_cast<float>(spot.coverage) / 255);
    });
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
