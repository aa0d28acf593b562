#pragma once

// What the words of each port depth mean, so that one loop can serve all three.

#include <type_traits>

#include "Gravix/graphics/transfer/dcPalette.h"

// The bits that hold colour.
template <typename Word>
inline constexpr Word kDcColorBits = static_cast<Word>(sizeof(Word) == 2 ? 0x7FFF : 0xFFFFFF);
template <typename Word>
inline constexpr Word kDcWhiteWord = sizeof(Word) == 1 ? 0 : kDcColorBits<Word>;

template <typename To, typename From>
To dcConvertWord(From word) {
    if constexpr (std::is_same_v<To, From>) {
        return word;
    } else if constexpr (sizeof(From) == 1) {
        return dcConvertWord<To>(dcIndexedColor(word));
    } else if constexpr (sizeof(From) == 2) {
        return dcConvertWord<To>(WithAlpha(dcWidenPixel(word), 255));
    } else if constexpr (sizeof(To) == 2) {
        return dcNarrowPixel(word);
    } else {
        return dcNearestIndex(word);
    }
}

// Calls `function` with a zero of the word type for `depth`.
template <typename Function>
auto dcWithWordType(int depth, Function function) {
    if (depth == 8) return function(std::uint8_t{});
    if (depth == 16) return function(std::uint16_t{});
    return function(Pixel{});
}

inline Pixel dcLoadPixel(const dcPixelMap& map, int x, int y) {
    return dcWithWordType(map.depth, [&]<typename Word>(Word) { return dcConvertWord<Pixel>(map.row<Word>(y)[x]); });
}

inline void dcStorePixel(const dcPixelMap& map, int x, int y, Pixel color) {
    dcWithWordType(map.depth, [&]<typename Word>(Word) { map.row<Word>(y)[x] = dcConvertWord<Word>(color); });
}
