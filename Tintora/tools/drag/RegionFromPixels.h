// Turns a picture into a mask.
#pragma once

#include <optional>

#include "Gravix/graphics/dcRegion.h"

namespace Tintora {

// The pixels of `rect` that equal `color` in all 32 bits or, without one, that are not white. A row of more than 50
// runs gives the port's whole area instead. Nothing when no pixel matches or the port is not 32 bits deep.
std::optional<dcRegion> RegionFromPixels(dcPortID port, const Rect& rect, std::optional<Pixel> color = {});

}  // namespace Tintora
