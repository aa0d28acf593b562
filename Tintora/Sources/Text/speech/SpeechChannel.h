#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "Gravix/audio/audio.h"
#include "platform/events/Timer.h"
#include "platform/speech/Speech.h"

namespace Tintora {

// Says one text at a time through the engine's audio. A thread of its own synthesises it a sentence ahead of what is
// playing, so a long text starts as soon as a short one and the screen never waits.
class SpeechChannel {
public:
    // `done` is called from the event loop when a text has been said to its end.
    explicit SpeechChannel(std::function<void()> done);
    ~SpeechChannel();

    // Takes the place of whatever is being said.
    void Speak(std::string_view utf8, const platform::Voice& voice, std::optional<platform::VoiceTuning> tuning);
    void Stop();
    // Also keeps the speech going, for a caller that polls without waiting for events.
    bool IsBusy();

private:
    struct Request {
        std::string text;
        platform::Voice voice;
        std::optional<platform::VoiceTuning> tuning;
    };

    void Tick();
    void Advance();
    void Play(const platform::SpokenSound& sound);
    void ReleaseSound();
    void Work(std::stop_token stop);

    std::function<void()> mDone;
    platform::Timer mTimer;
    bool mBusy = false;
    OwnedHandle mSoundData;
    audioHandle mSound = nullptr;
    platform::Duration mSoundEnd{};

    std::mutex mMutex;  // Guards the four below.
    std::condition_variable_any mChanged;
    std::deque<Request> mRequests;  // The first stays until it has been synthesised.
    std::optional<platform::SpokenSound> mReady;
    int mGeneration = 0;  // Tells the worker that its sentence is no longer wanted.
    std::jthread mWorker;
};

}  // namespace Tintora
