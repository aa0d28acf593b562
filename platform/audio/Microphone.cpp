/*
 * Opens a one-channel capture device on construction, whose callback hands each buffer to the
 * listener, and closes the device on destruction.
 */
#include "platform/audio/Microphone.h"

#include "platform/audio/Sdl.h"
#include "platform/audio/Speaker.h"
#include "platform/system/Clock.h"

namespace platform {

bool Microphone::IsPresent() {
    return (!IsTestClockInUse() && !HasSpeakerTriedItsDevice()) || HasSdlDevice(true);
}

Microphone::Microphone(Listener listener) : mListener(std::move(listener)) {
    const auto hear = [](void* self, Uint8* stream, int size) {
        // The size comes in bytes: 4096 of them make 1024 samples.
        static_cast<Microphone*>(self)->mListener({reinterpret_cast<const float*>(stream), size / sizeof(float)});
    };
    mDevice = OpenSdlDevice(true, 1, hear, this);
}

Microphone::~Microphone() {
    CloseSdlDevice(mDevice);
}

bool Microphone::IsListening() const {
    return mDevice != 0 && Sdl()->SDL_GetAudioDeviceStatus(mDevice) == SDL_AUDIO_PLAYING;
}

}  // namespace platform
