#include "Gravix/graphics/dcStrings.h"

#include <algorithm>

namespace {

int folded(char c) {
    constexpr int kCaseBit = 0x20;
    return static_cast<unsigned char>(c) & ~kCaseBit;
}

}  // namespace

int strnicmp(std::string_view a, std::string_view b, std::size_t count) {
    count = std::max<std::size_t>(count, 1);
    for (std::size_t i = 0; i < count; ++i) {
        // A space folds to what a text's terminating zero would, so the end is told apart by length.
        if (i == a.size() || i == b.size()) return static_cast<int>(i < a.size()) - static_cast<int>(i < b.size());
        if (const int difference = folded(a[i]) - folded(b[i])) return difference;
    }
    return 0;
}
