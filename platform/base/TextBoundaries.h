#pragma once

#include <string_view>

namespace platform {

// The neighbouring places where a caret may stand: a letter and its accents, or an emoji, count as one character.
// Offsets count UTF-16 units and stop at the ends of the text.
int PreviousCharacterBoundary(std::u16string_view text, int offset);
int NextCharacterBoundary(std::u16string_view text, int offset);

// In any script. Accents count as letters.
bool IsLetterOrDigit(char16_t character);

}  // namespace platform
