#include "Tintora/tools/text/RAlphaSimpleBitmap.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/TextLine.h"

namespace Tintora {
namespace {

constexpr int kTileSize = 48;

}  // namespace

platform::Image RAlphaSimpleBitmap::RenderLetter(char16_t letter, const platform::Font& font, Pixel color) {
    const platform::TextLine line({&letter, 1}, font);
    const platform::RectF ink = line.InkBounds();
    const int side = std::max(kTileSize, static_cast<int>(std::max(ink.width, ink.height)) + 2);
    platform::Image image(Size{side, side});
    {
        platform::Canvas canvas(image.View());
        line.Draw(canvas, {std::round((side - ink.width) / 2 - ink.x), std::round((side - ink.height) / 2 - ink.y)});
    }
    image.View().Transform([color](Pixel p) { return WithAlpha(color, AlphaOf(p)); });
    return image;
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
