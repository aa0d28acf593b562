/*
 * Recolours the whole picture at each click, by a formula handed to PixelView::Transform or,
 * through ChangeHsv, applied to the pixel's Hsv. Only the emboss looks beyond the pixel itself and
 * reads `source`; the others change `picture` in place. No size is checked here, so the emboss
 * relies on its caller for two views of equal size.
 */
#include "Tintora/tools/effects/PixelEffects.h"

#include "Tintora/tools/brushes/engine/Blending.h"
#include "Tintora/tools/effects/Shades.h"

namespace Tintora {

template <typename Change>
void RPixelFX::ChangeHsv(PixelView picture, Change change) {
    picture.Transform([change](Pixel p) {
        Hsv color = RgbToHsv(p);
        change(color);
        return HsvToRgb(color);
    });
}

void RXRay::Apply(PixelView, PixelView picture, const Click& click) {
    picture.Transform([option = click.option](Pixel p) { return shade::Inverted(option ? shade::Opposite(p) : p); });
}

void RNuclear::Apply(PixelView, PixelView picture, const Click& click) {
    picture.Transform(shade::Opposite);
    if (click.option) picture.Transform(shade::Inverted);
}

void REmboss::Apply(PixelView source, PixelView picture, const Click&) {
    // Relief compares a pixel with the one two to the right and two down: values 200 and 150 give
    // 200 - 150 + 127 = 177, a light grey.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.At(x, y) = shade::Gray(shade::Relief(source, x, y));
}

void RLighten::Apply(PixelView, PixelView picture, const Click& click) {
    const auto moved = [by = click.option ? -8 : 8](int level) { return std::clamp(level + by, 0, 255); };
    picture.Transform([moved](Pixel p) { return MakePixel(moved(RedOf(p)), moved(GreenOf(p)), moved(BlueOf(p))); });
}

void RSepia::Apply(PixelView, PixelView picture, const Click&) {
    // Only the value survives. The test keeps the sum within 255: 239 becomes 255, and from 240 up
    // the value stays as it is. Black rises to 16, a dark brown.
    ChangeHsv(picture, [](Hsv& color) { color = {27, 127, color.value < 240 ? color.value + 16 : color.value}; });
}

void RColorize::Apply(PixelView, PixelView picture, const Click& click) {
    ChangeHsv(picture, [paint = RgbToHsv(click.colour.pixel())](Hsv& color) {
        color = {paint.hue, paint.saturation, color.value};
    });
}

void RHueShift::Apply(PixelView, PixelView picture, const Click& click) {
    // Backwards is a turn by 330 degrees, which keeps the sum under % from going negative.
    picture.Transform([option = click.option](Pixel p) { return shade::HueShifted(p, option); });
}

void RStripColor::Apply(PixelView, PixelView picture, const Click& click) {
    ChangeHsv(picture, [option = click.option](Hsv& color) {
        color.saturation = option ? std::max(color.saturation - 1, 0) : 0;
    });
}

// Channels that overflow wrap around, which is what makes the specks. A click takes two chances for every pixel, far
// more than the shared pool holds, so the pool gives only the seed of the specks' own sequence.
void RPointilize::Apply(PixelView, PixelView picture, const Click& click) {
    const int hueSpread = click.option ? 30 : 60;
    const int valueSpread = click.option ? 255 : 127;
    Grain chance(click.random->Next());
    picture.Transform([&](Pixel p) {
        Hsv color = RgbToHsv(p);
        // The added 360 keeps the left side of % positive: hue 0 with a draw of 0 and a spread of
        // 60 gives 300.
        color.hue = (color.hue + 360 + chance.NextUpTo(2 * hueSpread) - hueSpread) % 360;
        color.value += chance.NextUpTo(valueSpread);
        return HsvToRgb(color);
    });
}

void RPosterize::Apply(PixelView, PixelView picture, const Click& click) {
    // Values go up to the next multiple of the step: 100 becomes 128, or 112 with Option, and 200
    // reaches 256 and is cut to 255. Black comes out as 64 or 16.
    picture.Transform([option = click.option](Pixel p) { return shade::Posterized(p, option); });
}

void RSolarize::Apply(PixelView, PixelView picture, const Click&) {
    // Value 100 becomes 200 and 200 becomes 110, so white turns black.
    picture.Transform(shade::Solarized);
}

}  // namespace Tintora
