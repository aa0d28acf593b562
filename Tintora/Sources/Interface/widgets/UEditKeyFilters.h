#pragma once

// Decide which keys a text field takes.

namespace Tintora::UEditKeyFilters {

enum class Verdict { kAccept = 0, kBackspace = 1, kArrow = 2, kEditingKey = 3, kUnprintable = 6 };

using Filter = Verdict (*)(char16_t character);

// Accepts printable characters, tab and return.
Verdict TextFieldFilter(char16_t character);
// Accepts the same. An editor that has this filter also applies its rule for numbers.
Verdict NumberFieldFilter(char16_t character);

// Whether the character ends a word.
bool IsDelimiterChar(char16_t character);

}  // namespace Tintora::UEditKeyFilters
