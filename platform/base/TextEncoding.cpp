/*
 * Converts stored text to UTF-16 and back. UTF-8 goes through Qt as a whole, while the other
 * encodings go unit by unit through DecodeByte and EncodeByte, which share one table and so undo
 * each other. Decoding fails as a whole on a bad byte; encoding puts in a loss byte or stops
 * there.
 */
#include "platform/base/TextEncoding.h"

#include <QString>

namespace platform {
namespace {

constexpr char16_t kFirstNonAscii = 0x80;
constexpr char16_t kFirstNonLatin1 = 0x100;

// Indexed by the byte less 0x80, so byte 0x80 is U+00C4 and 0xCA is U+00A0. The order must stay,
// as EncodeByte derives the byte from the position.
constexpr std::u16string_view kMacRomanUpperHalf =
    u"\u00C4\u00C5\u00C7\u00C9\u00D1\u00D6\u00DC\u00E1\u00E0\u00E2\u00E4\u00E3\u00E5\u00E7\u00E9\u00E8"
    u"\u00EA\u00EB\u00ED\u00EC\u00EE\u00EF\u00F1\u00F3\u00F2\u00F4\u00F6\u00F5\u00FA\u00F9\u00FB\u00FC"
    u"\u2020\u00B0\u00A2\u00A3\u00A7\u2022\u00B6\u00DF\u00AE\u00A9\u2122\u00B4\u00A8\u2260\u00C6\u00D8"
    u"\u221E\u00B1\u2264\u2265\u00A5\u00B5\u2202\u2211\u220F\u03C0\u222B\u00AA\u00BA\u03A9\u00E6\u00F8"
    u"\u00BF\u00A1\u00AC\u221A\u0192\u2248\u2206\u00AB\u00BB\u2026\u00A0\u00C0\u00C3\u00D5\u0152\u0153"
    u"\u2013\u2014\u201C\u201D\u2018\u2019\u00F7\u25CA\u00FF\u0178\u2044\u20AC\u2039\u203A\uFB01\uFB02"
    u"\u2021\u00B7\u201A\u201E\u2030\u00C2\u00CA\u00C1\u00CB\u00C8\u00CD\u00CE\u00CF\u00CC\u00D3\u00D4"
    u"\uF8FF\u00D2\u00DA\u00DB\u00D9\u0131\u02C6\u02DC\u00AF\u02D8\u02D9\u02DA\u00B8\u02DD\u02DB\u02C7";

std::optional<char16_t> DecodeByte(unsigned char byte, TextEncoding encoding) {
    // Latin-1 bytes have the same numbers as the first 256 Unicode characters and need no table.
    if (byte < kFirstNonAscii || encoding == TextEncoding::kLatin1) return byte;
    if (encoding == TextEncoding::kMacRoman) return kMacRomanUpperHalf[byte - kFirstNonAscii];
    return std::nullopt;
}

std::optional<char> EncodeByte(char16_t unit, TextEncoding encoding) {
    if (unit < (encoding == TextEncoding::kLatin1 ? kFirstNonLatin1 : kFirstNonAscii)) return static_cast<char>(unit);
    if (encoding != TextEncoding::kMacRoman) return std::nullopt;
    const std::size_t index = kMacRomanUpperHalf.find(unit);
    if (index == std::u16string_view::npos) return std::nullopt;
    // U+00C9 stands at index 3 and becomes 0x83.
    return static_cast<char>(kFirstNonAscii + index);
}

}  // namespace

std::optional<std::u16string> DecodeText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::kUtf8) {
        // Checked beforehand because Qt replaces damaged sequences instead of reporting them.
        if (!QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8()) return std::nullopt;
        return ToUtf16(bytes);
    }
    std::u16string text;
    for (const char byte : bytes) {
        const std::optional<char16_t> unit = DecodeByte(static_cast<unsigned char>(byte), encoding);
        if (!unit) return std::nullopt;
        text += *unit;
    }
    return text;
}

std::string EncodeText(std::u16string_view text, TextEncoding encoding, std::optional<char> lossByte) {
    if (encoding == TextEncoding::kUtf8) return ToUtf8(text);
    std::string bytes;
    // Goes by units, so a character stored as a surrogate pair costs two loss bytes.
    for (const char16_t unit : text) {
        const std::optional<char> byte = EncodeByte(unit, encoding);
        if (!byte && !lossByte) break;
        bytes += byte ? *byte : *lossByte;
    }
    return bytes;
}

std::u16string ToUtf16(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU16String();
}

std::string ToUtf8(std::u16string_view utf16) {
    return QStringView(utf16.data(), static_cast<qsizetype>(utf16.size())).toUtf8().toStdString();
}

std::string_view TruncateUtf8(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) return utf8;
    // Tests the byte just behind the cut: C3 A9 cut to one byte has A9 there, so the cut moves
    // back to 0 and the character is dropped whole.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (maxBytes > 0 && continuesCharacter(utf8[maxBytes])) --maxBytes;
    return utf8.substr(0, maxBytes);
}

std::string StrToLower(std::string text) {
    // Changes ASCII letters alone, which leaves the bytes of longer UTF-8 characters as they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace platform
