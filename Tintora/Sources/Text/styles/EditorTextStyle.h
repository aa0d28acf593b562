#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Gravix/graphics/dcTypes.h"
#include "platform/graphics/Font.h"

namespace Tintora {

// The sizes on offer, in points.
inline constexpr int kTextSizes[] = {7,  9,  10, 12, 14,  16,  18,  20,  22,  24,  28, 32,
                                     36, 48, 72, 96, 120, 144, 168, 192, 240, 288, 336};

// How a run of text looks. Fonts are named by family, so that a picture means the same on another machine.
struct EditorTextStyle {
    static constexpr unsigned kBold = 1;
    static constexpr unsigned kItalic = 2;
    static constexpr unsigned kUnderline = 4;

    std::string fontName{platform::kSystemFontFamily};
    int size = 12;
    unsigned face = 0;
    dcColor color = kDcBlack;

    platform::Font GetFont() const;

    friend bool operator==(const EditorTextStyle&, const EditorTextStyle&) = default;
};

// Files keep a font's name in a field of `longest` bytes, which may hold only the beginning of a long family name: the
// family among `families` that it begins, unless it names a family itself. The installed families without `families`.
std::string CompleteFontName(std::string_view stored, std::size_t longest);
std::string CompleteFontName(std::string_view stored, std::size_t longest, std::span<const std::string> families);

// A font's number in the classic forms is its place, from 1, among `families` (which every reader and writer of those
// forms takes from platform::FontFamilies()): the first family whose name is exactly `family`, or 0 for none.
int FindFontByFamilyName(std::string_view family, std::span<const std::string> families);
// The family of a font's number; nothing for 0 or a number past the families.
std::optional<std::string> FindFontName(int number, std::span<const std::string> families);

// A change to some attributes of a style, which leaves the others as they are.
struct TextAttributes {
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<std::string> fontName{};
    std::optional<int> size{};
    std::optional<dcColor> color{};

    void ApplyTo(EditorTextStyle& style) const;
};

}  // namespace Tintora
