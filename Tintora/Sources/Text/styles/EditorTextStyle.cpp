#include "Tintora/Sources/Text/styles/EditorTextStyle.h"

namespace Tintora {
namespace {

// Sizes also come from files and from the clipboard.
constexpr int kLargestDrawnSize = 1000;

void SetFace(unsigned& face, unsigned bit, std::optional<bool> on) {
    if (on) face = *on ? face | bit : face & ~bit;
}

}  // namespace

platform::Font EditorTextStyle::GetFont() const {
    return {.family = fontName,
            .size = std::clamp(size, 1, kLargestDrawnSize),
            .bold = (face & kBold) != 0,
            .italic = (face & kItalic) != 0,
            .underline = (face & kUnderline) != 0};
}

void TextAttributes::ApplyTo(EditorTextStyle& style) const {
    SetFace(style.face, EditorTextStyle::kBold, bold);
    SetFace(style.face, EditorTextStyle::kItalic, italic);
    SetFace(style.face, EditorTextStyle::kUnderline, underline);
    if (fontName) style.fontName = *fontName;
    if (size) style.size = *size;
    if (color) style.color = *color;
}

}  // namespace Tintora
