/*
 * Classifies one character at a time and keeps no state, so the order of the tests alone decides
 * the verdict.
 */
#include "Tintora/Sources/Interface/widgets/UEditKeyFilters.h"

#include "platform/events/Keys.h"

#include <string_view>

namespace Tintora::UEditKeyFilters {

Verdict TextFieldFilter(char16_t character) {
    // Home, enter, end, page up, page down and forward delete.
    constexpr std::u16string_view kEditingKeys = u"\x01\x03\x04\x0B\x0C\x7F";
    if (character == u'\t' || character == u'\r') return Verdict::kAccept;
    if (character == u'\b') return Verdict::kBackspace;
    // Tested before the range below, because forward delete, 0x7F, lies above the space and would
    // otherwise be accepted as text.
    if (kEditingKeys.find(character) != kEditingKeys.npos) return Verdict::kEditingKey;
    if (character >= u' ') return Verdict::kAccept;
    // Only characters below the space get here.
    return character >= platform::kLeftCharacter ? Verdict::kArrow : Verdict::kUnprintable;
}

Verdict NumberFieldFilter(char16_t character) {
    return TextFieldFilter(character);
}

bool IsDelimiterChar(char16_t character) {
    constexpr std::u16string_view kDelimiters = u"\t \"()*+,-./:;=?[]{}";
    return kDelimiters.find(character) != kDelimiters.npos;
}

}  // namespace Tintora::UEditKeyFilters
