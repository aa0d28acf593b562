#pragma once

// Styled text in the clipboard's two classic forms: 'TEXT', in Mac Roman, and 'styl', a 16-bit count and then 20 bytes
// for each run. A run's font is its number, from 1, among the installed families.

#include <optional>

#include "Tintora/Sources/Text/styles/MultiStyleStorage.h"

namespace Tintora {

struct StyledTextScrap {
    std::string text;
    Bytes styles;
};

// Nothing for more than 32,000 bytes of text or 1,600 runs.
std::optional<StyledTextScrap> ExportStyledText(std::u16string_view text, const MultiStyleStorage& runs);
// Sizes snap down to kTextSizes. Nothing when the count exceeds the data, or the runs go backwards or leave the text.
std::optional<MultiStyleStorage> ReadStyleScrap(ByteSpan styles, int textLength);

}  // namespace Tintora
