// Turns the picture white through one of the picture transitions.
#pragma once

#include "Tintora/tools/erasers/REraser.h"

namespace Tintora {

class RQuickTimeEraser : public REraser {
public:
    using REraser::REraser;

protected:
    void Run(Point point) override;
};

}  // namespace Tintora
