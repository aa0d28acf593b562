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
        if (nthString(mData.bytes(), number) == text) return number;
    }
    return 0;
}

std::optional<std::string_view> StringList::nthString(ByteSpan list, int number) {
    if (list.empty() || number < 1 || number > list.front()) return {};
    for (std::string_view rest = AsText(list.subspan(1));;) {
        const std::size_t end = rest.find('\0');
        if (end == std::string_view::npos) return {};
        if (--number == 0) return rest.substr(0, end);
        rest.remove_prefix(end + 1);
    }
}
