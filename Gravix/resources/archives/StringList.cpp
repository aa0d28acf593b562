/*
 * Keeps one string list resource loaded and finds its strings by walking the bytes from the front
 * on each request.
 */
#include "Gravix/resources/archives/StringList.h"

Status StringList::load(resId id) {
    unload();
    mData = LoadedResource(kType, id);
    if (mData.bytes().empty()) return kLoadFailed;
    mCount = mData.bytes().front();
    return kNoError;
}

std::optional<std::string> StringList::copyString(int index) const {
    const auto text = nthString(mData.bytes(), index + 1);
    return text ? std::optional(std::string(*text)) : std::nullopt;
}

int StringList::findString(std::string_view text) const {
    for (int number = 1; number <= mCount; ++number) {
        // A string that cannot be read is an empty optional, which equals no text, so the search
        // simply goes on.
        if (nthString(mData.bytes(), number) == text) return number;
    }
    return 0;
}

// With the bytes 2, "ab", NUL, "c", NUL and number 2, one string is skipped and "c" is returned.
// The view points into `list` and lasts no longer than its data.
std::optional<std::string_view> StringList::nthString(ByteSpan list, int number) {
    if (list.empty() || number < 1 || number > list.front()) return {};
    const auto rest = skipStrings(AsText(list.subspan(1)), number - 1);
    if (!rest) return {};
    const std::size_t end = rest->find('\0');
    if (end == std::string_view::npos) return {};
    return rest->substr(0, end);
}

std::optional<std::string_view> StringList::skipStrings(std::string_view strings, int count) {
    for (; count > 0; --count) {
        const std::size_t end = strings.find('\0');
        if (end == std::string_view::npos) return {};
        strings.remove_prefix(end + 1);
    }
    return strings;
}
