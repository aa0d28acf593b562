#pragma once

// The colour that the child paints with. The colour pickers change it; tools read it at each press.

#include "Gravix/graphics/dcTypes.h"

namespace Tintora {

const dcColor& GetCurrentColor();
// Also tints the cursor.
void SetCurrentColor(const dcColor& color);

}  // namespace Tintora
