// Outlines whose short edges melt into curves, while long ones keep their corners.
#pragma once

#include "Tintora/tools/fills/outline/Lines.h"

namespace Tintora {

class BezierCurves : public Lines {
public:
    using Lines::Lines;

protected:
    platform::Path MakePath() const override;
};

}  // namespace Tintora
