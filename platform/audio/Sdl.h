#pragma once

// For this folder only.

#include <SDL.h>

#include "platform/audio/AudioFormat.h"

namespace platform {

// Opens and starts the default device for floats at the output rate, in whole slices. Zero when there is none.
SDL_AudioDeviceID OpenSdlDevice(bool capture, int channels, SDL_AudioCallback callback, void* context);
bool HasSdlDevice(bool capture);

}  // namespace platform
