#pragma once

#include <cstdint>

#include "Gravix/BasicTypes.h"

// Decides how much of the desktop shows around the full-screen window. Does nothing until it is bound at start-up.
class SystemUI {
public:
    SystemUI() = delete;

    [[nodiscard]] static Status bind();
    // A mode that comes with options replaces the standard modes.
    static void setMode(std::uint32_t mode, std::uint32_t options);
    static void apply();
    static void suppressContent();
    static void restoreNormal();
    static void hideAll();
    static void setCustom(bool custom);
    static bool usesStandardModes();
};
