/*
 * Keeps text as UTF-16 with a byte form derived from it. Bytes enter through decode, which assigns
 * the text or clears the string to the state without text; whatever changes mText must then call
 * rebuildBytes.
 */
#include "Gravix/Sources/OS/tString.h"

#include <tuple>

tString::tString(const char* text) {
    *this = text;
}

tString::tString(const std::string& text) {
    decode(text);
}

tString::tString(std::string_view bytes, Encoding encoding) : mEncoding(encoding) {
    decode(bytes);
}

tString::tString(std::u16string_view text) {
    assign(text);
}

tString& tString::operator=(const tString& other) {
    mText = other.mText;
    mBytes = other.mBytes;
    mHasText = other.mHasText;
    // A source without text leaves this string's encoding alone, so later C strings are read as
    // before.
    if (other.mHasText) mEncoding = other.mEncoding;
    return *this;
}

tString& tString::operator=(const char* text) {
    if (text)
        decode(text);
    else
        clear();
    return *this;
}

tString& tString::assign(std::u16string_view text) {
    mText = text;
    mHasText = true;
    rebuildBytes();
    return *this;
}

std::size_t tString::maxByteLength() const {
    // One unit needs at most 3 bytes; a surrogate pair needs 4 for its two.
    constexpr std::size_t kMaxUtf8BytesPerUnit = 3;
    return length() * (mEncoding == Encoding::kUtf8 ? kMaxUtf8BytesPerUnit : 1);
}

tString& tString::operator+=(const char* text) {
    // Appending null leaves the whole string without text, as do bytes that fail to decode below.
    if (!text || isEmpty()) return *this = text;
    const tString tail(text, mEncoding);
    return tail.mHasText ? *this += tail : *this = tail;
}

tString& tString::operator+=(const tString& other) {
    if (other.isEmpty()) return *this;
    if (isEmpty()) return *this = other;
    mText += other.mText;
    rebuildBytes();
    return *this;
}

tString operator+(const tString& a, const tString& b) {
    if (b.isEmpty()) return a;
    if (a.isEmpty()) return b;
    // The joined text is in UTF-8, whatever encodings `a` and `b` have.
    return tString(a.mText + b.mText);
}

std::strong_ordering operator<=>(const tString& a, const tString& b) {
    // Strings without text sort before all others, even before "".
    return std::tie(a.mHasText, a.mText) <=> std::tie(b.mHasText, b.mText);
}

void tString::decode(std::string_view bytes) {
    if (const std::optional<std::u16string> text = platform::DecodeText(bytes, mEncoding))
        assign(*text);
    else
        clear();
}

void tString::clear() {
    mText.clear();
    mBytes.clear();
    mHasText = false;
}

void tString::rebuildBytes() {
    mBytes = platform::EncodeText(mText, mEncoding);
}
