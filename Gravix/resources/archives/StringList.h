#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Gravix/resources/archives/LoadedResource.h"

// A 'STRL' resource: a count byte, then that many NUL-terminated strings. It stays loaded with the list.
class StringList {
public:
    static constexpr FourCC kType = "STRL"_cc;
    static constexpr Status kLoadFailed = 1;

    [[nodiscard]] Status load(resId id);
    [[nodiscard]] Status reload(resId id) { return load(id); }
    void unload() { mData = {}; }

    // Of the list that was loaded last.
    int getCount() const { return mCount; }
    // `index` counts from 0.
    std::optional<std::string> copyString(int index) const;
    // The number, from 1, of the first equal string; 0 when there is none.
    int findString(std::string_view text) const;

    // `number` counts from 1.
    static std::optional<std::string_view> nthString(ByteSpan list, int number);
    // What follows the first `count` NUL-terminated strings; nothing when one of them has no NUL.
    static std::optional<std::string_view> skipStrings(std::string_view strings, int count);

private:
    LoadedResource mData;
    int mCount = 0;
};
