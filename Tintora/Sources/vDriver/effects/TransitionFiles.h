// The installed ".qfx" files. The "Transitions" archive has the list of their names and their icons.
#pragma once

#include <string>

#include "Gravix/BasicTypes.h"

namespace Tintora {

// The bytes of that effect's file, for QTEffectRunner or EffectDescription::Parse. Empty when it cannot be read.
Bytes LoadEffectFile(const std::string& name);
// The same for a slide's transition, by its place in the list.
Bytes LoadTransitionEffectFile(int number);

}  // namespace Tintora
