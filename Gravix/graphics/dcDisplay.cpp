/*
 * Compares the screen as it is with what the program wants, and starts and ends the graphics API.
 * canMeet does the comparing, and acceptCurrent replaces a wish that can be met with the screen's
 * own values; checkDisplay and setDisplay rest on it. No function here switches the screen's mode.
 */
#include "Gravix/graphics/dcDisplay.h"

#include <strings.h>

#include "Gravix/graphics/dcContext.h"
#include "Gravix/resources/ini/ini.h"
#include "platform/windows/Screen.h"

namespace {

constexpr Status kNoSuchMode = -1;
constexpr Status kGammaUnavailable = 1;

bool graphicsSettingIs(std::string_view key, const char* word) {
    std::string value;
    // The word is compared without regard to case, and a setting that cannot be read matches no
    // word.
    return iniGetString(kEngineIniFile, "Graphics", key, value) == kNoError && strcasecmp(value.c_str(), word) == 0;
}

}  // namespace

DisplayConfig getCurrentDisplay() {
    const Rect screen = platform::MainScreenBounds();
    return {screen.Width(), screen.Height(), platform::kScreenDepth};
}

bool isDisplayChangeDisabled() {
    return graphicsSettingIs("fEnableDisplayChange", "FALSE");
}

bool canMeet(const DisplayConfig& wanted, DisplayConfig& current) {
    current = getCurrentDisplay();
    // A wish is a minimum: 800 fits a screen 1024 wide, while 1280 does not.
    const auto fits = [](int asked, int present) { return asked == DisplayConfig::kAny || asked <= present; };
    return fits(wanted.width, current.width) && fits(wanted.height, current.height) &&
           fits(wanted.depth, current.depth);
}

bool acceptCurrent(DisplayConfig& wanted) {
    DisplayConfig current;
    if (!canMeet(wanted, current)) return false;
    wanted = current;
    return true;
}

// The screen has the greatest depth already, so being allowed to change it meets no further wishes.
bool checkDisplay(DisplayConfig& wanted, bool /*allowChange*/) {
    return acceptCurrent(wanted);
}

bool setDisplay(DisplayConfig& wanted) {
    return acceptCurrent(wanted);
}

Status switchDisplayMode(int width, int height, int depth) {
    const DisplayConfig current = getCurrentDisplay();
    // Finds the largest 4:3 area of the screen. For 1920 x 1080 the height is min(1080, 1440) =
    // 1080 and the width 1440, so both 1920 x 1080 and 1440 x 1080 are accepted at the screen's
    // depth.
    const int fourByThreeHeight = std::min(current.height, current.width * 3 / 4);
    const DisplayConfig fourByThree{fourByThreeHeight * 4 / 3, fourByThreeHeight, current.depth};
    const DisplayConfig wanted{width, height, depth};
    return wanted == current || wanted == fourByThree ? kNoError : kNoSuchMode;
}

Status restoreDisplayMode() {
    return kNoError;
}

Status dcInit(const DisplayConfig& wanted, bool allowChange) {
    dcGetContext().reset();
    DisplayConfig granted = wanted;
    // The ports and fonts are already gone when this fails. With display changes disabled the
    // screen is not checked at all.
    if (!isDisplayChangeDisabled() && !checkDisplay(granted, allowChange)) return dcSetLastError(kDcDisplayUnsuitable);
    return dcSetLastError(graphicsSettingIs("fPCGamma", "TRUE") ? kGammaUnavailable : kNoError);
}

void dcShutdown() {
    dcGetContext().reset();
}
