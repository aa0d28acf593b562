#pragma once

// The colours and the type of menus, dialogs and controls.

#include "platform/base/Pixel.h"

namespace platform::theme {

inline constexpr Pixel kNight = 0xFF2B2550;
inline constexpr Pixel kTray = 0xFF3D3570;
inline constexpr Pixel kKey = 0xFFFFF6E3;
inline constexpr Pixel kLip = 0xFFC9B99A;
inline constexpr Pixel kChosen = 0xFFFFC93C;
inline constexpr Pixel kInk = kNight;
inline constexpr Pixel kFaintInk = 0xFF9A93A8;
inline constexpr Pixel kPaper = 0xFFFFFFFF;

inline constexpr const char* kFontFamily = "Andika";
inline constexpr int kFontPixelSize = 16;

}  // namespace platform::theme
