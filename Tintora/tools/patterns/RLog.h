// Stacks logs.
#pragma once

#include "Tintora/tools/patterns/RAlignedStamp.h"

namespace Tintora {

class RLog : public RAlignedStamp {
public:
    RLog() : RAlignedStamp(tool::kLog, kIconID) {}

protected:
    int GetFirstBitmapID() const override { return 3606; }
    int GetLastBitmapID() const override { return 3612; }

private:
    static constexpr int kIconID = 3533;
};

}  // namespace Tintora
