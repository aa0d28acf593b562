#pragma once

#include <filesystem>
#include <string_view>

// A path where nothing exists yet: `base` with `extension` (without its dot; empty for none), else the same with " 1",
// " 2" and so on after the name. A name that already ends in a space and a number counts on from it, so "Movie 1"
// gives "Movie 2".
std::filesystem::path createUniqueFilename(const std::filesystem::path& base, std::string_view extension);
