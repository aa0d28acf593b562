#pragma once

// Placing pictures and captions in an area.

#include <optional>
#include <string_view>

#include "Gravix/flash/types.h"
#include "Gravix/graphics/dcTypes.h"

namespace Tintora {

enum class PictureLayout { kStretch = 5, kFit = 6, kCenter = 7, kTile = 8 };

// Keeps the proportions. With `shrinkOnly` the top left corner stays; without, a smaller rectangle grows and is
// centred along the other axis.
void FitRectInRect(Rect& rect, const Rect& bounds, bool shrinkOnly);
// A picture of that size, as large as `area` allows and in its middle.
Rect FittedAndCentered(Size picture, const Rect& area);
// The size at which a picture is repeated over a page, when the page is shown at area / frame of its size.
Size TileSize(Size picture, Size area = {1, 1}, Size frame = {1, 1});

// Shows in `area` of a port how a picture would lie on a page of the size of `frame`. `image` and `background` are
// image blocks, or empty.
[[nodiscard]] Status DrawImageInWindowArea(ByteSpan image, dcPortID window, const Rect& imageRect, const Rect& area,
                                           const Rect& frame, PictureLayout layout, ByteSpan background = {});

inline constexpr Status kNoDrawingPortError = -8803;

// One line of UTF-8 in the current port's font, shortened in the middle to fit. Without a colour it takes the port's
// foreground colour. Of `alignment`, kDcAlignCenter and kDcAlignRight count.
[[nodiscard]] Status DrawThemeTextInRect(const Rect& rect, unsigned alignment, std::optional<dcColor> color,
                                         std::string_view text);

// A rectangle of pixels as a Flash movie measures it.
constexpr swf::rect RectToTwips(const Rect& r) {
    constexpr int kScale = swf::kTwipsPerPixel;
    return {r.left * kScale, r.top * kScale, r.right * kScale, r.bottom * kScale};
}

constexpr swf::rect RectToTwipsFromOrigin(const Rect& rect, Point stageOrigin) {
    return RectToTwips(rect.Offset(-stageOrigin));
}

}  // namespace Tintora
