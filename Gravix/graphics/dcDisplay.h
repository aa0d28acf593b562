#pragma once

// The screen that the program needs, and the start and end of the graphics API. The screen's own mode and depth are
// never changed: it always has 32 bits, and the program scales its picture to fit.

#include "Gravix/graphics/dcTypes.h"

struct DisplayConfig {
    static constexpr int kAny = 0xFFFF;

    int width = kAny;
    int height = kAny;
    int depth = kAny;

    friend bool operator==(const DisplayConfig&, const DisplayConfig&) = default;
};

DisplayConfig getCurrentDisplay();
// Whether "fEnableDisplayChange" of the engine's configuration is false.
bool isDisplayChangeDisabled();
bool canMeet(const DisplayConfig& wanted, DisplayConfig& current);
// On success these three overwrite `wanted` with the values to use.
bool acceptCurrent(DisplayConfig& wanted);
bool checkDisplay(DisplayConfig& wanted, bool allowChange);
bool setDisplay(DisplayConfig& wanted);

// 0 when the screen lists exactly that mode, else -1.
[[nodiscard]] Status switchDisplayMode(int width, int height, int depth);
[[nodiscard]] Status restoreDisplayMode();

// Checks the screen and starts afresh, without ports or fonts. Off-screen drawing also works without it.
[[nodiscard]] Status dcInit(const DisplayConfig& wanted, bool allowChange);
// Destroys every port and font that is left.
void dcShutdown();
