#pragma once

// A slide as one line of a project file: its picture's path and ten numbers, separated by commas.

#include <string>
#include <string_view>

#include "Tintora/document/projects/SlideEntry.h"

namespace Tintora {

struct PageLine {
    std::string path;
    SlideEntry entry;
};

// The numbers alone. Fields that are missing, as in older files, are made up from the others.
std::string FormatPageLine(const SlideEntry& entry);
SlideEntry ParsePageLine(std::string_view fields);
// A line without numbers gets the user's defaults.
PageLine SplitPageLine(std::string_view line);
// Whether the numbers after the path, if there are any, are the ten of today's lines or the seven of older ones, and
// nothing else.
bool IsWholePageLine(std::string_view line);

}  // namespace Tintora
