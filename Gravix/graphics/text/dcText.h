#pragma once

// Fonts by id, and text in the current port's font and pen colour.

#include <string>
#include <string_view>

#include "Gravix/graphics/dcTypes.h"

class dcRegion;
namespace platform {
struct Font;
class TextLine;
}  // namespace platform

inline constexpr unsigned kDcBold = 1;
inline constexpr unsigned kDcItalic = 2;
inline constexpr unsigned kDcUnderline = 4;

// Alignment flags: one across and one down.
inline constexpr unsigned kDcAlignLeft = 0x01;
inline constexpr unsigned kDcAlignCenter = 0x02;
inline constexpr unsigned kDcAlignRight = 0x04;
inline constexpr unsigned kDcAlignTop = 0x10;
inline constexpr unsigned kDcAlignMiddle = 0x20;
inline constexpr unsigned kDcAlignBottom = 0x40;
inline constexpr unsigned kDcAlignCentered = kDcAlignCenter | kDcAlignMiddle;

enum class dcJustification { kRight = -1, kLeft = 0, kCenter = 1 };
enum class dcTruncation { kNone, kAtEnd, kInMiddle };
// The port's own font, or the system font in its usual sizes.
enum class dcThemeFont { kSystem = 0, kSmallSystem = 1, kSmallEmphasized = 2, kEmphasized = 4, kCurrentPort = 200 };

struct dcFontInfo {
    int ascent = 0;
    int descent = 0;
    int leading = 0;
    int lineHeight = 0;
    int maxWidth = 0;
    unsigned face = 0;
    std::string name;
};

// A null or unknown name gives the system font.
dcFontID dcCreateFont(const char* name, int size, unsigned style = 0);
// Refused while a port has the font selected.
[[nodiscard]] Status dcDeleteFont(dcFontID font);
// Gives the font selected before, or -1.
dcFontID dcSelectFont(dcFontID font);
dcFontID dcGetFont();
[[nodiscard]] Status dcGetFontInfo(dcFontInfo& info);
// The current port's font, for laying out a platform::TextLine.
platform::Font dcGetPortFont();

// Both give kDcBadPort without a current port.
int dcGetTextWidth(std::u16string_view text);
int dcGetTextHeight(std::u16string_view text, int wrapWidth);

// These three place their rectangle in the port's pixels, regardless of its origin.

// UTF-8 text, wrapped or cut to one line with an ellipsis.
[[nodiscard]] Status dcDrawTextBox(const Rect& rect, unsigned alignment, std::string_view text, bool truncate = false);
[[nodiscard]] Status dcDrawUnicodeTextBox(std::u16string_view text, const Rect& rect, dcJustification justification);
// One line, clipped to `rect`.
[[nodiscard]] Status dcDrawTruncatedText(std::u16string_view text, const Rect& rect, dcJustification justification,
                                         dcTruncation truncation);

// Text in a logical rectangle and a colour of its own, wrapped unless truncated. `color` has straight alpha.
[[nodiscard]] Status dcDrawThemeText(std::u16string_view text, const Rect& rect, Pixel color, unsigned alignment,
                                     dcThemeFont font = dcThemeFont::kCurrentPort,
                                     dcTruncation truncation = dcTruncation::kNone);

// A shaped line with its baseline starting at x, y of the port's pixels, also clipped to `clip` when given.
[[nodiscard]] Status dcDrawATSUText(const platform::TextLine& line, double x, double y, const dcRegion* clip = nullptr);
// The area behind `length` units from `start` of a line drawn there.
[[nodiscard]] Status dcGetATSUHighlight(const platform::TextLine& line, double x, double y, int start, int length,
                                        dcRegion& region);
