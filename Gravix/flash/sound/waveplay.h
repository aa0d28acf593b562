#pragma once

#include <atomic>

#include "Gravix/audio/audio.h"
#include "Gravix/flash/sound/i_host.h"

namespace swf {

// Plays a movie's sound through the audio engine, as a sound without data whose decoder asks the movie.
class waveplay : public i_waveplay {
public:
    explicit waveplay(i_wavedata& source) : mSource(source) {}
    ~waveplay() override { waveplay::stop(); }

    [[nodiscard]] Status play(std::uint32_t offsetMs, int loops) override;
    void stop() override;
    bool isFinished() const override { return mFinished; }

private:
    i_wavedata& mSource;
    OwnedHandle mSoundHandle;
    audioHandle mAudio = nullptr;
    std::atomic<bool> mFinished = false;
};

// The host that lends movies the audio engine.
i_host& getAudioHost();

}  // namespace swf
