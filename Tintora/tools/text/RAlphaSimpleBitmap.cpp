/*
 * Draws one character centred in a square, either as the picture of a stamp or as a tile in a
 * solid colour. Both paths share one centring helper, but the stamp picture is recoloured
 * afterwards while the tile is drawn in its colour at once. The style is only stored when it is
 * set, so it has to be set before the letter; a picture already made keeps its old look until the
 * next letter.
 */
#include "Tintora/tools/text/RAlphaSimpleBitmap.h"

#include <algorithm>
#include <cmath>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/TextLine.h"

namespace Tintora {

namespace {

// The ink of the character in the middle of a square of `side` pixels.
void DrawLetterCentred(const platform::TextLine& line, PixelView pixels, int side) {
    // The ink need not begin at the origin of the line, so its offset is taken off again. In a
    // square of 48, ink 20 wide that begins at 2 is drawn at 14 - 2 = 12 and so covers 14 to 34.
    const platform::RectF ink = line.InkBounds();
    platform::Canvas canvas(pixels);
    line.Draw(canvas, {std::round((side - ink.width) / 2 - ink.x), std::round((side - ink.height) / 2 - ink.y)});
}

}  // namespace

platform::Image RAlphaSimpleBitmap::RenderLetter(char16_t letter, const platform::Font& font, Pixel color) {
    const platform::TextLine line({&letter, 1}, font);
    const platform::RectF ink = line.InkBounds();
    // The cast drops the fraction and the 2 more than makes up for it: ink 60.7 wide gets a square
    // of 62.
    const int side = std::max(kTileSize, static_cast<int>(std::max(ink.width, ink.height)) + 2);
    platform::Image image(Size{side, side});
    DrawLetterCentred(line, image.View(), side);
    // Only the coverage of the drawn letter is kept. The colour goes in whole, even at soft edges,
    // which is what makes the alpha straight.
    image.View().Transform([color](Pixel p) { return WithAlpha(color, AlphaOf(p)); });
    return image;
}

Bytes RAlphaSimpleBitmap::RenderTile(char16_t letter, const platform::Font& font, Pixel color, Pixel background) {
    const dcOwnedPort port = CreateOffscreenPortOfSize(kTileSize, kTileSize);
    const PixelView pixels = dcGetPixels(port.id());
    if (pixels.IsEmpty()) return {};
    pixels.Fill(background);
    DrawLetterCentred(platform::TextLine({&letter, 1}, font, color), pixels, kTileSize);
    return CopyPortToBitmapHandle(port.id());
}

void RAlphaSimpleBitmap::SetLetterStyle(const platform::Font& font, Pixel color) {
    mFont = font;
    mColor = color;
}

void RAlphaSimpleBitmap::SetLetter(char16_t letter) {
    mPicture = RenderLetter(letter, mFont, mColor);
    if (!IsLocked()) PlayFeedback(ToolFeedback::kOutlineOnly);
}

}  // namespace Tintora
