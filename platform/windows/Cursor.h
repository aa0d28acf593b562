#pragma once

// The pointer's look over the program's own windows. Changes show before the program next waits.

#include <optional>
#include <variant>
#include <vector>

#include "platform/base/Pixel.h"

namespace platform {

enum class StandardCursor { kArrow, kIBeam, kCross, kWatch, kHand };

struct CursorImage {
    Size size;
    std::vector<Pixel> pixels;  // Alpha is opacity, not premultiplied.
    Point hotSpot;

    friend bool operator==(const CursorImage&, const CursorImage&) = default;
};

using Cursor = std::variant<StandardCursor, CursorImage>;

void SetSystemCursor(Cursor cursor);
void SetSystemCursorVisible(bool visible);
bool IsSystemCursorVisible();

// An image that is shown in place of the system cursor, visible or not, and enlarged by the overlay scale.
void SetCursorOverlay(std::optional<CursorImage> image);
// The factor by which the program's picture is enlarged to fill the screen.
void SetCursorOverlayScale(double scale);

// What the user sees; nothing when the pointer is hidden.
std::optional<Cursor> ShownCursor();

}  // namespace platform
