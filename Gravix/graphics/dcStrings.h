#pragma once

// The one case-blind comparison of names, which the archives, the configuration files and the sounds' cues share.

#include <cstddef>
#include <string_view>

// Compares at most `count` characters (at least one), taking the letters of either case alike: each byte is folded by
// clearing bit 5. The end of a text comes before any character. Gives the difference of the folded pair that
// differs, or 0.
int strnicmp(std::string_view a, std::string_view b, std::size_t count);
