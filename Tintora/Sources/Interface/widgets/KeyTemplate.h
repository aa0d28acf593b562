#pragma once

// The look that all controls share, drawn into the current port within its clip.

#include <string_view>

#include "Gravix/BasicTypes.h"
#include "Gravix/graphics/dcTypes.h"
#include "Tintora/Sources/Interface/widgets/ButtonRecord.h"
#include "platform/graphics/Image.h"
#include "platform/windows/Theme.h"

namespace Tintora {

namespace HouseColor = platform::theme;

enum class KeyLook { kNormal, kPressed, kChosen, kDimmed, kHovered };

// The top of the key, where its picture and word go.
Rect GetKeyFace(const Rect& rect, KeyLook look);
void DrawKeyShape(const Rect& rect, KeyLook look, ButtonStyle style = ButtonStyle::kKey);

// A rounded box, with a border inside its rectangle when `borderWidth` is not 0.
void DrawRoundBox(const Rect& rect, double radius, Pixel fill, Pixel border = 0, double borderWidth = 0);
// The panel behind a dialog or a pop-up.
void DrawDialogPanel(const Rect& rect);
// A dot of paint. The chosen one has a ring.
void DrawSwatch(const Rect& cell, const dcColor& color, bool chosen);

// Pictures have straight alpha. Each is centred in `area`, and shrunk when it does not fit.
void DrawPicture(PixelView picture, const Rect& area, double opacity = 1);
void DrawBitmapPicture(ByteSpan bitmap, const Rect& area);
// Paints the picture's shape in one colour.
void DrawTintedPicture(PixelView picture, const Rect& area, const dcColor& color, double opacity = 1);

// Bold house lettering of that size. The font is shared and lasts until the program ends.
dcFontID GetHouseFont(int size);
// The same, or smaller where the text would be wider than `width`.
dcFontID GetFittingHouseFont(std::u16string_view text, int size, int width);
// One centred line, shrunk and at last cut short to fit.
void DrawCaption(std::u16string_view text, const Rect& rect, int size, Pixel color = HouseColor::kInk);

}  // namespace Tintora
