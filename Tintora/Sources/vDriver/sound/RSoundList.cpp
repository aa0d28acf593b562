/*
 * Passes one operation at a time on to a sound picked by its index, after checking that index, so
 * that RSoundManager can drive whole lists without knowing RSound's methods.
 */
#include "Tintora/Sources/vDriver/sound/RSoundList.h"

#include "Tintora/Sources/vDriver/sound/RSound.h"

namespace Tintora {

int RSoundList::StopSound(int index) {
    if (index < 0 || index >= Count()) return -1;
    mSounds[index]->Stop();
    return 0;
}

int RSoundList::Control(int index, Operation operation, std::int32_t value) {
    if (index < 0 || index >= Count()) return 1;
    RSound& sound = *mSounds[index];
    switch (operation) {
        case Operation::kSetVolume:
            sound.SetVolume(value);
            break;
        case Operation::kSetPan:
            sound.SetPan(value);
            break;
        case Operation::kSetEnginePan:
            sound.SetEnginePan(value);
            break;
        case Operation::kSetFade:
            sound.SetFade(value);
            break;
        // Ignores `value`; the bool turns into 1 while the fade goes on and 0 once it has ended.
        case Operation::kFadeStep:
            return sound.FadeStep();
    }
    return 0;
}

}  // namespace Tintora
