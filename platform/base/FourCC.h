#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A four-character code, as it reads when stored big-endian: the first character is the top byte.
using FourCC = std::uint32_t;

inline std::string FourCCToString(FourCC code) {
    return {static_cast<char>(code >> 24), static_cast<char>(code >> 16), static_cast<char>(code >> 8),
            static_cast<char>(code)};
}

}  // namespace platform

// "tBMH"_cc. Any length but four fails to compile.
consteval platform::FourCC operator""_cc(const char* text, std::size_t length) {
    if (length != 4) throw "a four-character code has four characters";
    platform::FourCC code = 0;
    for (std::size_t i = 0; i < length; ++i) code = code << 8 | static_cast<unsigned char>(text[i]);
    return code;
}
