#pragma once

#include <cstdint>
#include <string_view>

// The four-character code of a text: its 4 characters, or the 4 between the quote marks of a 6-character text such as
// "'JPEG'"; 0 for any other length. The first character is the high byte.
std::uint32_t fourCharCode(std::string_view text);
