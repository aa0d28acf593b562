#pragma once

namespace platform {

// The numbers are stored in resources.
enum class ControlKind { kNone = -1, kPushButton = 0, kCheckBox = 1, kRadioButton = 2, kScrollBar = 16 };

}  // namespace platform
