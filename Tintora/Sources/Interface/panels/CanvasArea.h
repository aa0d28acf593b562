// Where the painting lies, for the canvas and for the panels, frames and tools that work over it.
#pragma once

#include <memory>

#include "Gravix/graphics/dcTypes.h"
#include "platform/base/Geometry.h"

class dcRegion;

namespace Tintora {

class RHotSpotItem;

// That of the last canvas made; all zeros before the first.
Rect GetCanvasRect();
// Each canvas notes its own as it is made.
void NoteCanvasRect(const Rect& rect);
// Holds the painting, in layout coordinates. kNoPort without a screen.
dcPortID GetPicturePort();

// Areas that only have a cursor of their own.
std::unique_ptr<RHotSpotItem> MakeHotSpotItem(int cursorID, const Rect& rect);
std::unique_ptr<RHotSpotItem> MakeHotSpotItemFromRegion(int cursorID, const dcRegion& region);

}  // namespace Tintora
