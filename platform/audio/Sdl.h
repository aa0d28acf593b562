#pragma once

// For this folder only. The sound library is opened on first use, so that starting the program does not map it and
// the many libraries that it brings.

#include <SDL.h>

#include "platform/audio/AudioFormat.h"

namespace platform {

#define PLATFORM_SDL_FUNCTIONS(X) \
    X(SDL_SetHint)                \
    X(SDL_InitSubSystem)          \
    X(SDL_GetNumAudioDevices)     \
    X(SDL_OpenAudioDevice)        \
    X(SDL_PauseAudioDevice)       \
    X(SDL_CloseAudioDevice)       \
    X(SDL_GetAudioDeviceStatus)   \
    X(SDL_NewAudioStream)         \
    X(SDL_FreeAudioStream)        \
    X(SDL_AudioStreamPut)         \
    X(SDL_AudioStreamGet)         \
    X(SDL_AudioStreamClear)       \
    X(SDL_TLSCleanup)

struct SdlFunctions {
#define PLATFORM_SDL_POINTER(name) decltype(&::name) name = nullptr;
    PLATFORM_SDL_FUNCTIONS(PLATFORM_SDL_POINTER)
#undef PLATFORM_SDL_POINTER
};

// The library's functions, loaded and its sound started on the first call, from any thread. Null when the library or
// one of them is missing, which is reported once on standard error.
const SdlFunctions* Sdl();

// Opens and starts the default device for floats at the output rate, in whole slices. Zero when there is none.
SDL_AudioDeviceID OpenSdlDevice(bool capture, int channels, SDL_AudioCallback callback, void* context);
bool HasSdlDevice(bool capture);
void CloseSdlDevice(SDL_AudioDeviceID device);
// Frees what the library keeps for the calling thread, which it did not make; for a thread that is about to end.
void ForgetSdlThread();

}  // namespace platform
