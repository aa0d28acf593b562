// How many animations and movies a page may hold, so that it still plays smoothly.
#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

struct PageObjectLimits {
    // Zero or less is no limit. Where the second applies, the first does not.
    int flash = -1;
    int flashAndMovies = -1;

    bool AllowAnother(FourCC type, int flashCount, int movieCount) const;
};

}  // namespace Tintora
