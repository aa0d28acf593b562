#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "platform/base/TextEncoding.h"

// The engine's text value. It keeps its text both as UTF-16 and as bytes in its encoding (UTF-8 unless told
// otherwise), so that neither form costs a conversion when it is read.
//
// A string may be "without text": one never given any, or given a null pointer or bytes that are not valid in its
// encoding. It reads as empty, but compares equal only to another of its kind, so test with isEmpty(), not with "".
class tString {
public:
    using Encoding = platform::TextEncoding;

    tString() = default;
    tString(const char* text);
    tString(const std::string& text);
    tString(std::string_view bytes, Encoding encoding = Encoding::kUtf8);
    explicit tString(std::u16string_view text);

    tString(const tString&) = default;
    tString(tString&&) = default;
    tString& operator=(const tString& other);
    tString& operator=(const char* text);
    tString& assign(std::u16string_view text);

    bool hasText() const { return mHasText; }
    bool isEmpty() const { return mText.empty(); }
    // In UTF-16 units.
    std::size_t length() const { return mText.size(); }
    std::size_t maxByteLength() const;
    char16_t characterAt(std::size_t index) const { return mText[index]; }

    const std::u16string& utf16() const { return mText; }
    // The text in the string's encoding, up to the first character that the encoding cannot hold.
    const std::string& bytes() const { return mBytes; }
    const char* cString() const { return mBytes.c_str(); }
    explicit operator const char*() const { return cString(); }

    // C strings are read in the string's own encoding.
    tString& operator+=(const char* text);
    tString& operator+=(const tString& other);
    friend tString operator+(const tString& a, const tString& b);

    friend bool operator==(const tString& a, const tString& b) {
        return a.mHasText == b.mHasText && a.mText == b.mText;
    }
    friend std::strong_ordering operator<=>(const tString& a, const tString& b);

private:
    void decode(std::string_view bytes);
    void clear();
    void rebuildBytes();

    std::u16string mText;
    std::string mBytes;
    Encoding mEncoding = Encoding::kUtf8;
    bool mHasText = false;
};
