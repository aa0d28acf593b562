#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"

namespace platform {

inline constexpr int kScreenDepth = 32;

// The screen that the program fills, in points (a high-density screen has more pixels than that). Its corner is 0, 0.
Rect MainScreenBounds();

// How much of the desktop's furniture shows over a full-screen window. Only kAllHidden takes the menu bar away.
enum class PresentationMode : std::uint32_t { kNormal = 0, kContentSuppressed = 1, kAllHidden = 3 };
void SetPresentationMode(PresentationMode mode, std::uint32_t options);
void GetPresentationMode(PresentationMode* mode, std::uint32_t* options);

}  // namespace platform
