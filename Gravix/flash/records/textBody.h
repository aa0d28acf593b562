#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "Gravix/flash/streams/stream.h"

namespace swf {

// A static text: runs of glyphs, and changes of style between them.
struct textBody {
    struct glyph {
        std::uint32_t glyphIndex = 0;
        std::int32_t advance = 0;
    };
    using glyphRun = std::vector<glyph>;

    struct style {
        std::optional<int> fontId;
        int height = 0;  // Counts only with a font.
        std::optional<swf::color> color;
        std::optional<int> xOffset;
        std::optional<int> yOffset;
    };

    rect bounds;
    swf::matrix matrix;
    int glyphBits = 0;
    int advanceBits = 0;
    std::vector<std::variant<glyphRun, style>> records;

    static textBody read(stream& in, bool withAlpha);
    void write(stream& out, bool withAlpha) const;
};

}  // namespace swf
