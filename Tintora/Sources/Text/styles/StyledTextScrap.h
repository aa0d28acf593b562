#pragma once

// Styled text in the clipboard's two classic forms: 'TEXT', in Mac Roman, and 'styl', a 16-bit count and then 20 bytes
// for each run. A run's font is its number, from 1, among the installed families.
//
// They are made from flattened style runs, a block in which fonts are named, so that it means the same anywhere. All
// big-endian: a 22-byte header (version 0, the text length, the number and offset of line-control blocks, the number
// and offset of the runs); one 23-byte block with the line direction; then each run: its length, the size of the rest,
// 0, its attribute count, 0, 0, and each attribute as tag, value size and value.

#include <optional>

#include "Tintora/Sources/Text/styles/MultiStyleStorage.h"
#include "platform/base/BigEndian.h"

namespace Tintora {

struct StyledTextScrap {
    std::string text;
    Bytes styles;
};

// The tags of the attributes in flattened runs.
enum class StyleAttributeTag : std::uint32_t {
    kBold = 256,
    kItalic = 257,
    kUnderline = 258,
    kFont = 261,  // The family's name, without terminator.
    kSize = 262,  // 16.16 fixed point.
    kColor = 263  // Three 16-bit channels.
};
inline constexpr std::uint32_t kLineDirectionTag = 3;

// The classic pair for `text` and its flattened runs; empty runs give one run of the default style. Nothing beyond
// 32,000 bytes of text or 1,600 runs, or when the runs are damaged.
std::optional<StyledTextScrap> ConvertToScriptText(std::u16string_view text, ByteSpan flat);
// The classic pair for text of one run with no attributes of its own.
std::optional<StyledTextScrap> MakeDefaultFlatStyles(std::u16string_view text);
// One 20-byte element of a style scrap: the default style with `attributes`, for the text from `byteOffset` on.
void AppendScrapStyle(platform::BigEndianWriter& scrap, const TextAttributes& attributes, std::size_t byteOffset,
                      std::span<const std::string> families);

// Sizes snap down to kTextSizes. Nothing when the count exceeds the data, or the runs go backwards or leave the text.
std::optional<MultiStyleStorage> ReadStyleScrap(ByteSpan styles, int textLength);

}  // namespace Tintora
