// Blanks the picture at once.
#pragma once

#include "Tintora/tools/erasers/REraser.h"

namespace Tintora {

class RFullCutEraser : public REraser {
public:
    using REraser::REraser;

protected:
    void Run(Point point) override {
        REraser::Run(point);
        Stop();
    }
};

}  // namespace Tintora
