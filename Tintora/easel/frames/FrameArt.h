// How the frames around page objects look, and where their handles and buttons go.
#pragma once

#include <vector>

#include "Gravix/BasicTypes.h"

namespace Tintora {

enum class FrameCorner { kTopLeft, kBottomLeft, kTopRight, kBottomRight };
enum class FrameButton { kPlay, kStop, kRewind, kStepBack, kStepForward, kFlipSideways, kFlipOver };

struct FrameButtonRows {
    std::vector<FrameButton> lower{};
    std::vector<FrameButton> upper{};
};

inline constexpr int kFrameHandleSize = 26;
inline constexpr int kFrameButtonSize = 38;

// Handles and buttons stay on the canvas, where they can be reached, even when the frame hangs over its edge.
Rect GetHandleRect(const Rect& bounds, FrameCorner corner);
Rect GetButtonRowRect(const Rect& bounds, int buttonCount, bool upper);

// These draw into the current port.
void DrawFrameHandle(const Rect& rect);
void DrawFrameButton(const Rect& rect, FrameButton button, bool pressed);
// Dashes of ink and white, which show on any painting. The bold one marks the chosen object.
void DrawFrameOutline(const Rect& rect, bool bold);

}  // namespace Tintora
