#pragma once

// Smooth scaling of 32-bit pixels. All four bytes are filtered alike, which suits opaque and premultiplied pictures.

#include "platform/graphics/Image.h"

namespace platform {

// Stretches all of `source` over `placed` in `destination`, but writes only the pixels inside `area`. A pixel's value
// does not depend on `area`, so a picture can be brought up to date piece by piece without seams.
void ScaleSmoothly(PixelView destination, const Rect& placed, PixelView source, const Rect& area);

// The part of `placed` that ScaleSmoothly() must redo when `changed` of a source of that size has changed.
Rect ScaledAreaOf(const Rect& changed, Size sourceSize, const Rect& placed);

Image ScaledImage(PixelView source, Size size);

}  // namespace platform
