#pragma once

#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"

namespace Tintora {

// The colour tray of small-kids mode: a few big swatches and no pop-up.
class RSmallColorPicker : public RColorPicker {
public:
    RSmallColorPicker();
};

}  // namespace Tintora
