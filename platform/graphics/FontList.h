#pragma once

#include <string>
#include <vector>

namespace platform {

struct FontFamily {
    std::string name;
    bool hasBold = false;
    bool hasItalic = false;
};

// The families that can be offered to the user, each once, in the byte order of their names. Every process of the
// program gets the same list.
std::vector<FontFamily> ListFontFamilies();
// The version name inside the family's regular face; empty when it has none. This opens the font's file.
std::string FontVersionName(const std::string& family);

}  // namespace platform
