/*
 * Turns an editor's style into a font to draw with, matches family names with font numbers, mends
 * names that were cut to fit a field, and lays chosen attributes over a style. The functions share
 * no state; font lists are passed in or asked of the platform.
 */
#include "Tintora/Sources/Text/styles/EditorTextStyle.h"

#include <algorithm>

#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

// Sizes also come from files and from the clipboard.
constexpr int kLargestDrawnSize = 1000;

void SetFace(unsigned& face, unsigned bit, std::optional<bool> on) {
    if (on) face = *on ? face | bit : face & ~bit;
}

}  // namespace

// The limit holds only for the font handed out: a stored size of 0 draws at 1 and 5000 at 1000,
// while `size` keeps its value.
platform::Font EditorTextStyle::GetFont() const {
    return {.family = fontName,
            .size = std::clamp(size, 1, kLargestDrawnSize),
            .bold = (face & kBold) != 0,
            .italic = (face & kItalic) != 0,
            .underline = (face & kUnderline) != 0};
}

std::string CompleteFontName(std::string_view stored, std::size_t longest) {
    if (stored.size() + 4 <= longest || platform::HasFontFamily(stored)) return std::string(stored);
    return CompleteFontName(stored, longest, platform::FontFamilies());
}

// A name cut at a character's boundary can be up to three bytes shorter than its field; an older file may also fill
// the whole field.
std::string CompleteFontName(std::string_view stored, std::size_t longest, std::span<const std::string> families) {
    // In a field of 32, a name of 28 bytes is surely whole, but one of 29 may be what is left of a
    // longer name.
    if (stored.size() + 4 <= longest) return std::string(stored);
    const std::size_t cut = std::max(stored.size(), longest);
    const auto begun = std::ranges::find_if(families, [&](const std::string& family) {
        return family.size() > stored.size() && platform::TruncateUtf8(family, cut) == stored;
    });
    // Of several families that begin alike the first wins; with none, the stored name stays as it
    // is.
    return begun == families.end() ? std::string(stored) : *begun;
}

int FindFontByFamilyName(std::string_view family, std::span<const std::string> families) {
    const auto found = std::ranges::find(families, family);
    // Numbers count from 1, so 0 is free to mean not found. FindFontName gives the name back only
    // from the same list in the same order.
    return found == families.end() ? 0 : static_cast<int>(found - families.begin()) + 1;
}

std::optional<std::string> FindFontName(int number, std::span<const std::string> families) {
    if (number < 1 || number > std::ssize(families)) return std::nullopt;
    return families[number - 1];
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
