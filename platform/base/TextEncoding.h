#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Mac Roman is the one-byte encoding of names and texts inside our stored formats.
enum class TextEncoding { kUtf8, kMacRoman, kLatin1, kAscii };

// Nothing when the bytes are not valid in the encoding.
std::optional<std::u16string> DecodeText(std::string_view bytes, TextEncoding encoding);

// A character that the encoding cannot hold becomes `lossByte`; without one, the result ends before it.
std::string EncodeText(std::u16string_view text, TextEncoding encoding, std::optional<char> lossByte = {});

// These two never fail: what is not valid is replaced.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// 'A' to 'Z' become 'a' to 'z'; every other byte stays.
std::string StrToLower(std::string text);

// The longest run of whole characters at the start of `utf8` that fits in `maxBytes`.
std::string_view TruncateUtf8(std::string_view utf8, std::size_t maxBytes);

}  // namespace platform
