#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view kSystemFontFamily = "Andika";
inline constexpr std::string_view kPlayfulFontFamily = "Comic Neue";

struct Font {
    std::string family;  // Any name: ResolveFontFamily() decides what is drawn.
    int size = 12;       // In pixels, which are points on the screen.
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int leading = 0;
    int maxWidth = 0;

    int LineHeight() const { return ascent + descent + leading; }
};

FontMetrics MetricsOf(const Font& font);
bool FontHasCharacter(const Font& font, char32_t character);

// The installed families, in alphabetical order.
std::vector<std::string> FontFamilies();
// True for an installed family and for the names that stand for one of the program's own faces.
bool HasFontFamily(std::string_view name);
// The installed family that draws `name`; the system font when nothing else does.
std::string ResolveFontFamily(std::string_view name);
// Lists the families on a thread of their own, so that the first text drawn finds them ready. Listing them reads
// every font's description and the program's own faces, which takes as long as the rest of start-up.
void ListFontFamiliesAhead();
// Waits for that list, so that the toolkit can be stopped.
void FinishListingFontFamilies();

}  // namespace platform
