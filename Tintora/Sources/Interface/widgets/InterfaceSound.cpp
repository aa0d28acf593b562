/*
 * Plays a shared sound, whose enum value is its sound number.
 */
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"

#include "Tintora/Sources/vDriver/sound/vdSound.h"

namespace Tintora {

void PlayInterfaceSound(InterfaceSound sound) {
    vdPlaySound(static_cast<int>(sound));
}

}  // namespace Tintora
