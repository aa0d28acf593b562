#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A four-character code, as it reads when stored big-endian: the first character is the top byte.
using FourCC = std::uint32_t;

// The code's characters, first the top byte; without `fourCharacters` only the two low-order ones. A byte that is no
// printable character in the one-byte encoding of our stored formats is written as '.'. UTF-8.
std::string FourCCToText(FourCC code, bool fourCharacters = true);

}  // namespace platform

// "tBMH"_cc. Any length but four fails to compile.
consteval platform::FourCC operator""_cc(const char* text, std::size_t length) {
    if (length != 4) throw "a four-character code has four characters";
    platform::FourCC code = 0;
    for (std::size_t i = 0; i < length; ++i) code = code << 8 | static_cast<unsigned char>(text[i]);
    return code;
}
