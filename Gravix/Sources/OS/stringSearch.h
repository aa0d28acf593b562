#pragma once

// Substring search over bytes, and the composing of accents in names that arrive decomposed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A pattern prepared for Boyer-Moore-Horspool search. An empty one is never found.
struct bmhPattern {
    std::string bytes;
    std::array<std::size_t, 256> skip{};
    bool ignoreCase = false;
};

// `ignoreCase` is for ASCII letters only.
bmhPattern bmhSetup(std::string_view pattern, bool ignoreCase);
// The position just after the first occurrence, or null.
const char* bmhSearch(const bmhPattern& pattern, std::string_view text);

// Joins letters and their combining accents into precomposed characters.
void composeMarks(std::u16string& text);
// The same for UTF-8. Text that is not valid stays as it is.
void strFoldCombiningMarks(std::string& text);
