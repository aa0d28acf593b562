/*
 * Fills a label from a dictionary and draws its text with the current colour and font. Loading
 * needs the owner for the font alone, and the colour drawn with is a copy that SelectColor takes
 * from the three stored ones.
 */
#include "Tintora/Sources/Text/RTextDrawingObject.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Text/RTextDrawerOwner.h"
#include "Tintora/Sources/Utility/LocalizedString.h"

namespace Tintora {

RTextDrawingObject::RTextDrawingObject(const platform::Value& dictionary, RTextDrawerOwner* owner) {
    LoadFromDictionary(dictionary, owner);
}

void RTextDrawingObject::LoadFromDictionary(const platform::Value& dictionary, RTextDrawerOwner* owner) {
    mOwner = owner;
    if (!dictionary.IsDictionary()) return;
    if (dictionary["text"].IsString()) mText = GetLocalizedString(dictionary["text"].AsString());
    // A font made here would have nobody to delete it without an owner, so the label then keeps
    // the font it had.
    if (mOwner) LoadFont(dictionary);
    if (const std::optional<int> alignment = ReadLabelNumber(dictionary["textAlignment"])) mAlignment = *alignment;
    LoadColors(dictionary["colors"]);
}

void RTextDrawingObject::LoadFont(const platform::Value& dictionary) {
    const std::string name = dictionary["fontName"].AsString();
    const std::optional<int> size = ReadLabelNumber(dictionary["fontSize"]);
    const std::optional<int> style = ReadLabelNumber(dictionary["fontStyle"]);
    // Name, size and style count only together. The default font is not adopted again, as the
    // owner already holds it.
    if (name.empty() || !size || !style) {
        mFont = mOwner->GetDefaultFont();
        return;
    }
    mFont = dcCreateFont(name.c_str(), *size, *style);
    mOwner->AdoptFont(mFont);
}

void RTextDrawingObject::LoadColors(const platform::Value& colors) {
    constexpr std::size_t kChannels = 3;
    mColors.fill(kDcBlack);
    // With fewer than three entries all stored colours are black, but the current colour stays as
    // it was until one is selected.
    if (colors.AsArray().size() < mColors.size()) return;
    for (std::size_t index = 0; index < mColors.size(); ++index) {
        const platform::Value& color = colors.At(index);
        const auto channel = [&](std::size_t which) { return ReadLabelNumber(color.At(which)).value_or(0); };
        // An entry with fewer than three channels stays black; an empty channel counts as 0.
        if (color.AsArray().size() >= kChannels) mColors[index] = {channel(0), channel(1), channel(2)};
    }
    SelectColor(0);
}

void RTextDrawingObject::SetColors(const dcColor& c0, const dcColor& c1, const dcColor& c2) {
    mColors = {c0, c1, c2};
    SelectColor(0);
}

void RTextDrawingObject::SelectColor(int index) {
    // An index outside 0 to 2 keeps the current colour.
    if (index >= 0 && index < std::ssize(mColors)) mColor = mColors[index];
}

void RTextDrawingObject::Draw() {
    if (mText.isEmpty() || mColor.isNone() || mFont == 0) return;
    const dcFontScope font(mFont);
    const dcPenScope pen(mColor);
    (void)dcDrawTextBox(GetTextRect().Offset(mOffset), mAlignment, mText.bytes());
}

}  // namespace Tintora
