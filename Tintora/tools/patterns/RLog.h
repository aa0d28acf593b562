// Stacks logs.
#pragma once

#include "Tintora/tools/patterns/RAlignedStamp.h"

namespace Tintora {

// Lays one of the seven pictures 3606 to 3612 into each cell, with no row moved sideways.
class RLog : public RAlignedStamp {
public:
    RLog() : RAlignedStamp(tool::kLog, ResourceIDOf(tool::kLog)) {}

protected:
    int GetFirstBitmapID() const override { return 3606; }
    int GetLastBitmapID() const override { return 3612; }

private:
};

}  // namespace Tintora
