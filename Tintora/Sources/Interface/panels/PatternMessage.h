// What the roller and spray sub-panels tell the brush panel that holds them.
#pragma once

namespace Tintora {

enum class PatternMessage {
    // For RSprayGun::SetPattern: the parameter is the animation, the short parameter the number of its sequences.
    kSprayPattern = 222,
    // The short parameter is the pattern's place in the strip.
    kSprayChosen = 223,
    kRollerChosen = 333,
};

// The parameter of the StripMessage::kItemPicked with which the roller sub-panel asks its owner to give up its tool.
inline constexpr int kRollerTakesOver = 1;

}  // namespace Tintora
