/*
 * Drives the fades of the registered lists from the application's idle passes: StartFades arms it,
 * Idle steps it and EndFades disarms it.
 */
#include "Tintora/Sources/vDriver/sound/RSoundManager.h"

#include "Gravix/Sources/OS/sysServices.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/Sources/vDriver/sound/RSoundList.h"

namespace Tintora {

RSoundManager::RSoundManager() {
    Register(kIdleEvents | kActivationEvents);
}

RSoundManager::~RSoundManager() {
    // Walks the registered lists, so they and their sounds must still exist here.
    StopAll();
}

void RSoundManager::Idle(std::uint32_t) {
    if (!mFading) return;
    sysIdleKeepPace();
    StepFades();
}

void RSoundManager::StepFades() {
    mFading = false;
    for (RSoundList* list : mLists)
        for (int i = 0; i < list->Count(); ++i) mFading = list->Control(i, RSoundList::Operation::kFadeStep) == 1;
    if (!mFading) EndFades();
}

// kNoFade resets only the direction; a sound keeps the level its fade had reached.
void RSoundManager::EndFades() {
    mFading = false;
    for (RSoundList* list : mLists)
        for (int i = 0; i < list->Count(); ++i) list->Control(i, RSoundList::Operation::kSetFade, RSound::kNoFade);
}

void RSoundManager::StopAll() {
    for (RSoundList* list : mLists)
        for (int i = 0; i < list->Count(); ++i) list->StopSound(i);
}

}  // namespace Tintora
