#pragma once

#include <array>

#include "Gravix/Sources/OS/tString.h"
#include "Gravix/graphics/dcTypes.h"

namespace platform {
class Value;
}

namespace Tintora {

class RTextDrawerOwner;

// One label: a text with its font, colours and place, which draws itself into the current port. It does not own its
// font, so copies share it.
class RTextDrawingObject {
public:
    static constexpr unsigned kDefaultAlignment = 0x22;

    RTextDrawingObject() = default;
    RTextDrawingObject(const platform::Value& dictionary, RTextDrawerOwner* owner);
    RTextDrawingObject(const RTextDrawingObject&) = default;
    RTextDrawingObject& operator=(const RTextDrawingObject&) = default;
    virtual ~RTextDrawingObject() = default;

    // Takes what a label's dictionary of "TextObjects.plist" gives. The owner keeps the font.
    void LoadFromDictionary(const platform::Value& dictionary, RTextDrawerOwner* owner);

    void SetOwner(RTextDrawerOwner* owner) { mOwner = owner; }
    void SetText(const tString& text) { mText = text; }
    // The first becomes the current one.
    void SetColors(const dcColor& c0, const dcColor& c1, const dcColor& c2);
    void SelectColor(int index);
    void SetFont(dcFontID font) { mFont = font; }
    void SetRect(const Rect& rect) { mRect = rect; }
    void SetOffset(Point offset) { mOffset = offset; }

    // Draws nothing without a text, a colour and a font.
    virtual void Draw();

    RTextDrawerOwner* GetOwner() const { return mOwner; }
    dcColor GetColor0() const { return mColors[0]; }
    dcColor GetColor1() const { return mColors[1]; }
    dcColor GetColor2() const { return mColors[2]; }
    const tString& GetText() const { return mText; }
    bool IsTextEmpty() const { return mText.isEmpty(); }
    dcFontID GetFont() const { return mFont; }
    virtual Rect GetTextRect() const { return mRect; }
    Point GetOffset() const { return mOffset; }

private:
    void LoadFont(const platform::Value& dictionary);
    void LoadColors(const platform::Value& colors);

    std::array<dcColor, 3> mColors{};
    dcColor mColor;
    dcFontID mFont = 0;
    unsigned mAlignment = kDefaultAlignment;
    tString mText;
    Rect mRect;
    Point mOffset;
    RTextDrawerOwner* mOwner = nullptr;
};

}  // namespace Tintora
