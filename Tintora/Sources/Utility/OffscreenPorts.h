#pragma once

#include "Gravix/graphics/dcScopes.h"

namespace Tintora {

// A cleared port whose own coordinates are those of `rect`; empty on failure. `pixels`, when given, must outlive it.
dcOwnedPort CreateOffscreenPort(const Rect& rect, int depth = 32, MutableByteSpan pixels = {});
dcOwnedPort CreateOffscreenPortOfSize(int width, int height, int depth = 32, MutableByteSpan pixels = {});

// The port's pixels as an engine bitmap; empty for a port without pixels.
Bytes CopyPortToBitmapHandle(dcPortID port);

}  // namespace Tintora
