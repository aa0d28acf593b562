#pragma once

#include "Gravix/audio/audio.h"

// Plays a sound file once, and no longer than the object lives. A file that cannot be played is just silent.
class AudioFilePlayback {
public:
    explicit AudioFilePlayback(const tFilePath& path) : mSound(audioNewFromFile(path)) {
        if (audioOpen(mSound) == kNoError) (void)audioPlay(mSound);
    }
    AudioFilePlayback(const AudioFilePlayback&) = delete;
    AudioFilePlayback& operator=(const AudioFilePlayback&) = delete;
    ~AudioFilePlayback() { audioDispose(mSound); }

private:
    audioHandle mSound = nullptr;
};
