#pragma once

#include "Gravix/graphics/dcTypes.h"

namespace Tintora {

// Paints a colour through a bitmap of 8-bit coverage, raw or run-length encoded, into the current 32-bit port.
// kCopy darkens the colour by the coverage, kTransparent blends it in, and any other mode glows where the coverage is
// nearly full. With kDitherCopy a 32-bit bitmap is drawn as a tinted mask instead.
[[nodiscard]] Status DrawColoredMask(int x, int y, ByteSpan mask, const dcColor& color, dcMode mode,
                                     const Rect* clip = nullptr);

}  // namespace Tintora
