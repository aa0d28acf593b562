/*
 * Recolours what a stroke has marked, mostly through one shared pass. Marks live in the picture's
 * alpha as kMarkAlpha; Shade reads them there but takes its colours from the source, so pixels
 * already shaded do not feed into later ones. The brushes differ in the shade function they hand
 * over, while the mosaic brush works stamp by stamp instead.
 */
#include "Tintora/tools/effects/EffectBrushes.h"

#include "Tintora/tools/effects/Shades.h"

namespace Tintora {

template <typename ShadeColor>
void RPixelFXBrush::Shade(PixelView source, PixelView picture, ShadeColor shadeColor) const {
    const bool outside = mInvertTexture;
    for (int y = 0; y < picture.height; ++y) {
        Pixel* row = picture.Row(y);
        for (int x = 0; x < picture.width; ++x) {
            const bool marked = AlphaOf(row[x]) == kMarkAlpha;
            // Normally marked pixels are shaded and the rest left alone. With mInvertTexture the
            // unmarked ones are shaded, and marked ones get their source colour back.
            if (marked != outside)
                row[x] = shadeColor(x, y);
            else if (marked)
                row[x] = WithAlpha(source.At(x, y), 255);
        }
    }
}

void RXRayBrush::RunPass(PixelView source, PixelView picture) {
    Shade(source, picture, [=](int x, int y) { return shade::Inverted(source.At(x, y)); });
}

void REmbossBrush::RunPass(PixelView source, PixelView picture) {
    Shade(source, picture, [=](int x, int y) { return shade::Gray(shade::Relief(source, x, y)); });
}

void REdgeBrush::RunPass(PixelView source, PixelView picture) {
    Shade(source, picture, [=](int x, int y) { return shade::Gray(shade::Folded(shade::Relief(source, x, y))); });
}

void RNuclearBrush::RunPass(PixelView source, PixelView picture) {
    Shade(source, picture, [=](int x, int y) { return shade::Opposite(source.At(x, y)); });
}

void RSolarizeBrush::RunPass(PixelView source, PixelView picture) {
    Shade(source, picture, [=](int x, int y) { return shade::Solarized(source.At(x, y)); });
}

void RHueShiftBrush::RunPass(PixelView source, PixelView picture) {
    // The flag counts twice: Shade picks the pixels by it, and HueShifted receives it as well.
    Shade(source, picture, [&](int x, int y) { return shade::HueShifted(source.At(x, y), mInvertTexture); });
}

void RPosterizeBrush::RunPass(PixelView source, PixelView picture) {
    Shade(source, picture, [&](int x, int y) { return shade::Posterized(source.At(x, y), mInvertTexture); });
}

void RMosaicBrush::BlendStamp(const Rect& stamp, Pass /*pass*/) {
    // Levels 1, 2 and 3 give 2, 4 and 8; other levels are held to that range.
    const int height = 1 << std::clamp(mSizeLevel, 1, 3);
    ForEachPainted(stamp,
                   [this, height, picture = GetPicture()](const Spot& spot) { MosaicPixel(spot, picture, height); });
}

}  // namespace Tintora
