#pragma once

#include "Tintora/tools/stamps/RStampSimpleBitmap.h"
#include "platform/graphics/Font.h"

namespace Tintora {

// The stamp of the alphabet panel: its picture is one character.
class RAlphaSimpleBitmap final : public RStampSimpleBitmap {
public:
    // The character in the middle of a clear square, with straight alpha.
    static platform::Image RenderLetter(char16_t letter, const platform::Font& font, Pixel color);
    // A key of the alphabet strip: the character in the middle of a square of `background`, as an engine bitmap.
    // Empty when no port can be made for it.
    static Bytes RenderTile(char16_t letter, const platform::Font& font, Pixel color, Pixel background);
    static constexpr int kTileSize = 48;

    // Also shows it under the pointer, in the style last set.
    void SetLetter(char16_t letter);
    void SetLetterStyle(const platform::Font& font, Pixel color);

private:
    Size GetStampSize() const override { return mPicture.GetSize(); }

    platform::Font mFont;
    Pixel mColor = MakePixel(0, 0, 0);
};

}  // namespace Tintora
