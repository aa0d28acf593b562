#include "platform/audio/Sdl.h"

#include <mutex>

namespace platform {
namespace {

std::recursive_mutex sDeviceListGuard;

bool StartSdl() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Crayonia");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

bool HasSdlDevice(bool capture) {
    static const bool started = StartSdl();
    const std::scoped_lock lock(sDeviceListGuard);
    return started && SDL_GetNumAudioDevices(capture) != 0;
}

SDL_AudioDeviceID OpenSdlDevice(bool capture, int channels, SDL_AudioCallback callback, void* context) {
    const std::scoped_lock lock(sDeviceListGuard);
    if (!HasSdlDevice(capture)) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = kSliceFrames;
    wanted.callback = callback;
    wanted.userdata = context;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, capture, &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device;
}

}  // namespace platform
