// The frame cycle. Callers draw into the driver's ports, move objects and mark what changed; a frame repairs the
// dirty area from the backdrop, draws the objects that touch it and copies it to the window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Gravix/BasicTypes.h"
#include "Gravix/graphics/dcRegion.h"

namespace Tintora {

// Dropped while another frame runs or updates are suspended.
void vdUpdateScreen(bool blit = true);

void vdInvalRect(const Rect& rect);
void vdInvalRegion(const dcRegion& region);
void vdInvalScreen();

void vdBlitToWindow(const Rect& rect);
void vdBlitWholeScreen();

// Draws the 'tBMP' picture over the design area of the composite port, tiles any border with the bitmaps from
// `patternId` on, and makes the composite picture the new backdrop.
void vdDrawBackdrop(int pictureId, int patternId);
// With the picture already unpacked.
void vdDrawBackdrop(ByteSpan picture, int patternId);

// Shows a text in a white box above everything. Duration 0 keeps it until removed; 1 to 9 only remove the last one.
void vdShowMessage(std::string_view text, int durationMs, std::optional<Rect> box = {});
void vdRemoveMessage();

// Nothing unless the radix is 8, 10 or 16.
std::optional<std::string> vdNumberToString(int value, int radix = 10);

}  // namespace Tintora
