#pragma once

#include <mutex>

#include "Gravix/audio/audio.h"
#include "Gravix/resources/archives/resObject.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"

namespace Tintora {

// One of the driver's sound channels. It keeps its audio object when its sound is asked for again, so that a click
// sound restarts without being loaded anew. The driver's channel functions in vdSound.cpp work on it.
struct vdSoundChannel {
    enum class State { kFree, kQueued, kPlaying, kFinished, kOpened };

    State state = State::kFree;
    // Bit 15 marks a second voice of its owner.
    int owner = 0;
    int soundId = 0;
    FourCC resourceType = 0;
    resObject resource;
    audioHandle audio = nullptr;
    // When the channel was opened, then when it was started.
    std::uint32_t time = 0;
    bool isPlaying = false;
    // The sound is read from its archive as it plays; else `data` holds its bytes.
    bool streamed = false;
    OwnedHandle data;
    // The caller's words of vdSoundRequest; they are forgotten once the sound has ended or was stopped.
    int* doneWord = nullptr;
    bool* cueFlag = nullptr;
    std::string* cueText = nullptr;
    int spatialKind = 0;
    std::optional<Point> position;

    // What the render thread has reported since the last frame, passed on by vdServiceSounds.
    struct Notices {
        std::optional<std::string> cue;
        bool ended = false;
    };
    std::mutex noticeGuard;
    Notices notices;

    Notices takeNotices() {
        const std::scoped_lock lock(noticeGuard);
        return std::exchange(notices, {});
    }
};

}  // namespace Tintora
