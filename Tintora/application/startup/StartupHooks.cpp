/*
 * Static hook objects have the random pool seeded from the clock and the audio started before the
 * application's own initialization.
 */
#include <ctime>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/ZFX/zfxStartupHook.h"
#include "Gravix/audio/audio.h"
#include "Gravix/flash/sound/waveplay.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"

namespace Tintora {
namespace {

int SeedRandom() {
    GetRandomFloatPool().Seed(static_cast<unsigned>(std::time(nullptr)));
    return 0;
}

int StartAudio() {
    if (const Status status = audioInit()) return status;
    // Registered only after audioInit has succeeded, so a failed start, whose status goes back to
    // the hook's caller, leaves no audioTerminate behind for the exit.
    sysAtExit(audioTerminate);
    (void)audioSetSpatialEnabled(true);
    sysSetActivateCallback([](bool active) { (void)audioSetActive(active); });
    swf::setHost(&swf::getAudioHost());
    return 0;
}

const zfxStartupHook sStartAudio(StartAudio, zfxStartupHook::kLastBeforeInit);
const zfxStartupHook sSeedRandom(SeedRandom, zfxStartupHook::kLastBeforeInit);

}  // namespace
}  // namespace Tintora
