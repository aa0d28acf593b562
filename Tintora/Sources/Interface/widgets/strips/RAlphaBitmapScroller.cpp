#include "Tintora/Sources/Interface/widgets/strips/RAlphaBitmapScroller.h"

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"

namespace Tintora {

void RAlphaBitmapScroller::DrawItem(int index, const Rect& face) {
    const std::optional<dcBitmap> header = dcBitmap::parse(GetBitmap(index));
    if (!header) return;
    const platform::Image shape = dcDecodeBitmap(GetBitmap(index));
    if (header->depthCode() != dcFormat::k32Bit)
        shape.View().Transform([](Pixel p) { return WithAlpha(p, AlphaOf(p) * (255 - GreenOf(p)) / 255); });
    DrawTintedPicture(shape.View(), GetPictureArea(face), GetCurrentColor());
}

}  // namespace Tintora
