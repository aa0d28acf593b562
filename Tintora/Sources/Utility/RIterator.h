#pragma once

#include <cstdint>

namespace Tintora {

// Where a walk through one of the program's lists has got to: 0 at the start, one on for each item handed out. A
// fresh one starts the walk again.
struct RIterator {
    std::int16_t position = 0;
};

}  // namespace Tintora
