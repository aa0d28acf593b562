// Builds a wall. Every other row is moved by half a brick, unless Shift is held.
#pragma once

#include "Tintora/tools/patterns/RAlignedStamp.h"

namespace Tintora {

class RBricks : public RAlignedStamp {
public:
    RBricks() : RAlignedStamp(tool::kBricks, ResourceIDOf(tool::kBricks)) {}

protected:
    int GetFirstBitmapID() const override { return 3613; }
    int GetLastBitmapID() const override { return 3618; }
    int GetRowOffset(int row) const override { return row % 2 != 0 || Keys().shift ? 0 : -(mCellSize.width / 2); }

private:
};

}  // namespace Tintora
