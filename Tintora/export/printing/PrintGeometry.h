#pragma once

// How pictures are laid on sheets: fitted, covered, cut into tiles, turned over.

#include "Gravix/BasicTypes.h"
#include "platform/graphics/Path.h"

namespace Tintora {

// `reference` shrunk about its centre along one axis to the proportions of `shape`.
Rect FitRect(const Rect& reference, const Rect& shape);
// `reference` grown about its centre along one axis to the proportions of `shape`.
Rect CoverRect(const Rect& reference, const Rect& shape);
// Part `index` of `area` cut into `perSide` by `perSide` equal parts, counted row by row from the top left.
Rect TileRect(const Rect& area, int perSide, int index);
// The same for `rows` by `columns` parts.
Rect CellRect(const Rect& area, int rows, int columns, int index);
// `rect` carried from `from` onto `to`, scaled.
Rect MapRect(const Rect& rect, const Rect& from, const Rect& to);

// A rectangle of the page format, in whole points or dots, cut toward zero.
Rect PMRectToRect(const platform::RectF& rect);

// Left to right, in place.
void MirrorPixels(PixelView pixels);
// By half a turn, in place.
void TurnPixelsOver(PixelView pixels);

}  // namespace Tintora
