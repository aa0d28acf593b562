#pragma once

#include <array>

#include "Gravix/graphics/dcTypes.h"

namespace Tintora {

struct BackgroundColor {
    const char* name = "";  // A key of the table "BackgroundColors".
    dcColor color;
};

// The colours around the slides of a show. Projects store the index, so the order is fixed.
inline constexpr std::array<BackgroundColor, 21> BackgroundColorTable{{
    {"Red", {248, 82, 74}},     {"Orange", {255, 154, 60}}, {"Yellow", {255, 216, 59}},  {"Green", {85, 198, 108}},
    {"Teal", {43, 195, 180}},   {"Blue", {64, 166, 245}},   {"Purple", {142, 102, 224}}, {"Pink", {255, 196, 222}},
    {"Peach", {255, 205, 168}}, {"Cream", {255, 246, 227}}, {"Mint", {196, 240, 205}},   {"Sky", {204, 236, 255}},
    {"Lilac", {218, 204, 250}}, {"White", {255, 255, 255}}, {"Black", {0, 0, 0}},        {"Night", {43, 37, 80}},
    {"Navy", {28, 52, 128}},    {"Forest", {24, 94, 58}},   {"Berry", {128, 28, 72}},    {"Brown", {122, 78, 44}},
    {"Grey", {128, 128, 138}},
}};

inline constexpr int kDefaultBackgroundColor = 14;

// An index outside the table gives the default.
constexpr const BackgroundColor& GetBackgroundColor(int index) {
    return BackgroundColorTable[index >= 0 && index < std::ssize(BackgroundColorTable) ? index
                                                                                       : kDefaultBackgroundColor];
}

}  // namespace Tintora
