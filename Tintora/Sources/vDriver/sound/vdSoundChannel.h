#pragma once

#include <mutex>

#include "Gravix/audio/audio.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"

namespace Tintora {

// One of the driver's sound channels. It keeps its audio object when its sound is asked for again, so that a click
// sound restarts without being loaded anew.
class vdSoundChannel {
public:
    enum class State { kFree, kQueued, kPlaying, kFinished, kOpened };

    State state() const { return mState; }
    int soundId() const { return mSoundId; }
    int owner() const { return mRequest.owner; }
    // When the channel was opened or started.
    std::uint32_t time() const { return mTime; }

    void queue(int soundId, const vdSoundRequest& request);
    void start();
    // Passes on what the render thread has reported since the last call.
    void deliverNotices();
    // Silences the channel and keeps its sound loaded.
    void halt();
    // Frees the channel, unless its sound is still waiting for the next frame.
    void stop();
    void reset();

private:
    struct Notices {
        std::optional<std::string> cue;
        bool ended = false;
    };

    bool open();
    void createAudio();
    void receive(const audioNotice& notice);
    Notices takeNotices();
    void report(int outcome);

    State mState = State::kFree;
    int mSoundId = 0;
    vdSoundRequest mRequest;
    std::uint32_t mTime = 0;
    OwnedHandle mData;  // Null for a sound that is streamed from its archive.
    audioHandle mAudio = nullptr;

    std::mutex mNoticeGuard;
    Notices mNotices;
};

}  // namespace Tintora
