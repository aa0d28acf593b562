#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// A page's stored thumbnail as an engine bitmap that the strips can draw. Empty when it cannot be decoded.
Bytes ImageBlockToBitmap(ByteSpan image);

}  // namespace Tintora
