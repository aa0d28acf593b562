/*
 * Orders two versions given as text or as packed numbers. Both are first brought to text, then
 * read side by side in tokens until a pair differs or both run out. Padding the digit runs to a
 * common width lets a plain string comparison order them by value.
 */
#include "platform/base/Version.h"

#include <algorithm>
#include <charconv>
#include <compare>

namespace platform {
namespace {

constexpr std::string_view kDigits = "0123456789";

// From the top byte down: the major version in binary-coded decimal, minor and fix, the stage, and a revision.
std::string NumVersionToString(std::uint32_t packed) {
    // Index 0 is the lowest four bits. For example, 0x10428003 gives "10.4.2f3".
    const auto nibble = [packed](int index) { return packed >> 4 * index & 0x0F; };
    const unsigned stage = packed >> 8 & 0xFF;
    const char letter = stage == 0x20 ? 'd' : stage == 0x40 ? 'a' : stage == 0x60 ? 'b' : 'f';
    return std::to_string(nibble(7) * 10 + nibble(6)) + '.' + std::to_string(nibble(5)) + '.' +
           std::to_string(nibble(4)) + letter + std::to_string(packed & 0xFF);
}

std::string NormalizeVersionString(const Value& version) {
    std::string text = version.AsString();
    if (version.IsNumber()) {
        char digits[32];
        // Writes no terminator, so the returned end pointer sets the length. The real 7.5 becomes
        // "7.5" and is kept as text below.
        text.assign(digits, std::to_chars(digits, std::end(digits), version.AsReal()).ptr);
        // Integers are formatted again from their exact value, since a double may have rounded
        // them.
        if (version.GetKind() == Value::Kind::kInteger) text = std::to_string(version.AsInt64());
    }
    if (text.find_first_not_of(kDigits) != std::string::npos) return text;
    std::uint32_t packed = 0;
    // If the digits exceed 32 bits, from_chars leaves `packed` at zero.
    std::from_chars(text.data(), text.data() + text.size(), packed);
    return NumVersionToString(packed);
}

// Takes one character, or a run of digits padded so that it sorts by its value.
std::string TakeToken(std::string_view& text, std::size_t width) {
    // `width` must be at least the length of the run, or the subtraction below wraps around. The
    // caller passes the longer text's full length.
    const std::size_t digits = std::min(text.find_first_not_of(kDigits), text.size());
    const std::string token(text.substr(0, std::max<std::size_t>(digits, 1)));
    text.remove_prefix(token.size());
    return digits == 0 ? token : std::string(width - digits, '0') + token;
}

}  // namespace

int CompareVersionStrings(const Value& a, const Value& b) {
    if (a.IsNull()) return -1;
    if (b.IsNull()) return 1;
    const std::string first = NormalizeVersionString(a);
    const std::string second = NormalizeVersionString(b);
    const std::size_t width = std::max(first.size(), second.size());
    for (std::string_view left = first, right = second; !left.empty() || !right.empty();) {
        // With "1.10" and "1.9" the width is 4, and "0010" sorts after "0009". An exhausted side
        // yields an empty token, which sorts first, so "1.0" is older than "1.0.1".
        const std::strong_ordering order = TakeToken(left, width) <=> TakeToken(right, width);
        if (std::is_neq(order)) return std::is_lt(order) ? -1 : 1;
    }
    return 0;
}

}  // namespace platform
