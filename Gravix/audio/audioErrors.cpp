/*
 * Translates status codes of the lower layers into the engine's and keeps the last error. That
 * error is held per thread, so a code set on one thread is not seen on another.
 */
#include "Gravix/audio/audioErrors.h"

#include "platform/audio/AUBase.h"
#include "platform/audio/SoundFile.h"

namespace {

struct Mapping {
    Status first = 0;
    Status last = 0;
    Status code = 0;
};

constexpr Mapping kMappings[] = {
    {platform::kAudioFormatNotSupported, platform::kAudioFormatNotSupported, kAudioUnsupportedFormat},
    {platform::kProtectedSoundError, platform::kProtectedSoundError, kAudioProtected},
    {-10000, -10000, kAudioPlaying},
    {-9999, -9999, kAudioNotPlaying},
    {-9998, -9998, kAudioAlreadyOpen},
    {-9997, -9997, kAudioNotOpen},
    {-9995, -9995, kAudioFailed},
    // The codes of units and graphs.
    {-10879, -10860, kAudioFailed},
    {-10851, -10851, kAudioFailed},
};

thread_local Status tLastError = kNoError;

}  // namespace

Status audioMapError(Status status) {
    // Both ends of a range belong to it: -10879 and -10860 each give kAudioFailed.
    for (const Mapping& mapping : kMappings)
        if (status >= mapping.first && status <= mapping.last) return mapping.code;
    // Other codes keep their low 16 bits: -43 stays -43, but 70000 would become 4464.
    return static_cast<std::int16_t>(status);
}

Status audioGetLastError() {
    return tLastError;
}

Status audioSetLastError(Status code) {
    return tLastError = code;
}
