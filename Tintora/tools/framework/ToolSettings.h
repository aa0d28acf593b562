// The paint settings that panels hand to the tool manager, and that each press hands to the tool.
#pragma once

#include <cstdint>

#include "Gravix/graphics/dcTypes.h"

namespace Tintora {

struct ToolSettings {
    // In `modifiers`: a modifier key was held at the press that began the stroke.
    static constexpr std::uint32_t kModifiedPress = 1;

    float sizeLevel = 1;  // 1 small, 2 medium, 3 large.
    bool flag = false;
    dcColor colour = kDcBlack;  // Replaced by the current colour at every press.
    dcColor backColour = kDcBlack;
    std::uint32_t modifiers = 0;
};

}  // namespace Tintora
