// A rectangle that a brush fills with rows of strokes at the release.
#pragma once

#include "Tintora/tools/shapes/ROSquare.h"

namespace Tintora {

class RFilledSquare : public ROSquare {
public:
    explicit RFilledSquare(CListener* listener)
        : ROSquare(listener, tool::kModifierFSquare, DrawingMode::kEvenOddFillAndStroke) {}

    bool MouseUp(Point point, dcRegion& dirty) override;
};

}  // namespace Tintora
