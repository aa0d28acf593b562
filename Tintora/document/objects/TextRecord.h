#pragma once

#include <optional>
#include <string>

#include "Tintora/Sources/Text/styles/EditorTextStyle.h"

namespace Tintora {

// A 'tTXT' resource: 56 bytes with the text's length, rectangle, first style and justification, then the text.
struct TextRecord {
    // Nothing for a block that is too short. A length that lies is cut to what is there.
    static std::optional<TextRecord> Read(ByteSpan data);
    // Whether the block is one that Write() could have made: its length is that of its text, exactly.
    static bool IsWhole(ByteSpan data);
    Bytes Write() const;

    Rect rect{};  // On the reference canvas.
    EditorTextStyle style{};
    int justification = -1;
    std::string text{};  // UTF-8.
};

}  // namespace Tintora
