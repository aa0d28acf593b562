#include "Tintora/Sources/Interface/widgets/strips/RAlphaBitmapScroller.h"

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"

namespace Tintora {
namespace {

// Squared distance in RGB below which a paint all but vanishes on a key: white and the cream face are 29 apart, the
// palette's peach and the cream 72, its yellow and the chosen key's yellow 15.
constexpr int kCloseSquared = 48 * 48;
constexpr int kRimShade = 60;  // Per cent of the paint.
constexpr Point kRimOffsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

dcColor Shaded(const dcColor& color) {
    return {color.red * kRimShade / 100, color.green * kRimShade / 100, color.blue * kRimShade / 100};
}

bool NeedsRim(Pixel paint, Pixel face) {
    const int red = RedOf(paint) - RedOf(face);
    const int green = GreenOf(paint) - GreenOf(face);
    const int blue = BlueOf(paint) - BlueOf(face);
    return red * red + green * green + blue * blue < kCloseSquared;
}

}  // namespace

void RAlphaBitmapScroller::DrawItem(int index, const Rect& face) {
    const std::optional<dcBitmap> header = dcBitmap::parse(GetBitmap(index));
    if (!header) return;
    const platform::Image shape = dcDecodeBitmap(GetBitmap(index));
    if (header->depthCode() != dcFormat::k32Bit)
        shape.View().Transform([](Pixel p) { return WithAlpha(p, AlphaOf(p) * (255 - GreenOf(p)) / 255); });
    const dcColor color = GetCurrentColor();
    const Rect area = GetPictureArea(face);
    const Pixel key = index == GetSelectedIndex() ? HouseColor::kChosen : HouseColor::kKey;
    if (NeedsRim(color.pixel(), key))
        for (const Point offset : kRimOffsets) DrawTintedPicture(shape.View(), area.Offset(offset), Shaded(color));
    DrawTintedPicture(shape.View(), area, color);
}

}  // namespace Tintora
