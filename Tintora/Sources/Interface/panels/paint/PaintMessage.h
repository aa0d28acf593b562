// What the buttons of the Paint panel send. A kind's message is also how the panel remembers that kind.
#pragma once

namespace Tintora {

enum class PaintMessage {
    // The categories.
    kBrushes = 18000,
    kVoice = 18001,
    kRollersAndSprays = 18002,
    // Their kinds.
    kPlainBrushes = 18003,
    kWackyBrushes = 18004,
    kHandsFreeBrushes = 18005,
    kVoiceBrushes = 18006,
    kRollers = 18007,
    kSprays = 18008,
};

}  // namespace Tintora
