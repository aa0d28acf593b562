#pragma once

#include <filesystem>

#include "Gravix/audio/audio.h"
#include "Gravix/audio/players/GXPlayerFactory.h"
#include "Gravix/audio/players/GXSoundPlayer.h"
#include "Gravix/audio/waves/waveObj.h"

// What an audio handle points to: a sound, the player borrowed for it, and the state that the interface reports. An
// operation that does not fit that state throws a CAException with the code that says why.
class audioObj final : private AUTimeDelegate, private AUGraphDelegate {
public:
    audioObj(int spatialType, bool enabled);

    // One of these two, then Prepare.
    void LoadFromWave(std::unique_ptr<waveObj> wave);
    void LoadFromFile(const std::filesystem::path& path);
    void Prepare(std::uint32_t startMs, std::optional<Point> position);

    // A disabled sound is silent and keeps its state and position.
    void SetEnabled(bool enabled);
    void Open();
    void Close();
    void Play(audioNotifyProc notify);
    void Pause();
    void Resume();
    void Stop();
    void ReleaseLoop();
    void SetPosition(std::uint32_t milliseconds);
    void SetPositionToCue(std::string_view name);
    void SetPan(std::uint32_t pan) { mPan = pan; }
    void SetVolume(std::uint32_t volume);

    unsigned GetStatus() const;
    std::int64_t GetDuration() const;
    GXSoundPlayer& GetPlayer();

private:
    enum class State { kClosed, kOpen, kPlaying, kPaused };

    Status TimeNotify(const AUTimeEvent& event) override;
    std::uint32_t GetNotifyInterval() const override { return AUTimeEvent::kRendered; }
    void GraphStarted(AUGraphWrapperBase& /*graph*/) override {}
    void GraphStopped(AUGraphWrapperBase& graph, bool stoppedEarly) override;

    void RequireEnabled() const;
    void RequireOpen() const;
    void RequireAtRest() const;
    void Enter(State state, audioNotice::Code notice);
    void Rewind();
    std::int64_t ToOutputFrames(std::int64_t sourceFrames) const;

    std::atomic<State> mState = State::kClosed;
    bool mEnabled = false;
    bool mLooping = false;
    bool mLoopReleased = false;
    std::uint32_t mPan = kAudioUnityGain;
    audioNotifyProc mCallback;
    std::unique_ptr<waveObj> mWave;  // Null for a file of another format.
    // Last, so that it is given back while all that it may call or read is still there.
    GXPlayerFactory::Player mPlayer;
};
