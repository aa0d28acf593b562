/*
 * Reads and writes the basic values of resources: length-prefixed texts, rectangles and decimal
 * ids. Writing a text cuts it first, so that its size fits the single length byte.
 */
#include "Gravix/Sources/ZFX/zfxResources.h"

#include <charconv>

#include "platform/base/TextEncoding.h"

std::string zfxShortText(std::string_view text) {
    constexpr std::size_t kMaxSize = 255;
    return std::string(platform::TruncateUtf8(text, kMaxSize));
}

std::string zfxShortText(const char* textOrNull) {
    return textOrNull ? zfxShortText(std::string_view(textOrNull)) : std::string();
}

std::string zfxReadText(platform::BigEndianReader& reader) {
    return std::string(AsText(reader.Take(reader.U8())));
}

void zfxWriteText(platform::BigEndianWriter& writer, std::string_view text) {
    const std::string cut = zfxShortText(text);
    writer.U8(cut.size());
    writer.Write(AsBytes(cut));
}

Rect zfxReadRect(platform::BigEndianReader& reader) {
    // ReadRect fills left first, but top is stored first, so the axes arrive swapped. Stored 10,
    // 20, 30, 40 becomes left 20, top 10, right 40, bottom 30.
    const Rect turned = reader.ReadRect();
    return {turned.top, turned.left, turned.bottom, turned.right};
}

void zfxWriteRect(platform::BigEndianWriter& writer, const Rect& rect) {
    writer.WriteRect({rect.top, rect.left, rect.bottom, rect.right});
}

std::uint16_t zfxParseId(std::string_view text) {
    std::int64_t number = 0;
    // The number stays 0 if no digits lead or the value overflows 64 bits; "70000" gives 70000 -
    // 65536 = 4464.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return static_cast<std::uint16_t>(number);
}
