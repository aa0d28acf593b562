#pragma once

#include <filesystem>

#include "Gravix/audio/audioObj.h"
#include "Gravix/audio/players/GXPlayerFactory.h"
#include "Gravix/audio/players/GXSoundPlayer.h"
#include "Gravix/audio/waves/waveObj.h"

class audioGraphObj;

// Turns a player's notifications into its object's notices: the end of the sound and, for an engine sound, its cues.
// Both come on the render thread.
class GXAudioNotifyTranslator final : public AUGraphDelegate, public AUTimeDelegate {
public:
    GXAudioNotifyTranslator(audioGraphObj& owner, const std::vector<waveCue>* cues) : mOwner(owner), mCues(cues) {}

    void GraphStarted(AUGraphWrapperBase& /*graph*/) override {}
    void GraphStopped(AUGraphWrapperBase& graph, bool stoppedEarly) override;
    Status TimeNotify(const AUTimeEvent& event) override;
    // Every rendered slice, for the cues and the placement.
    std::uint32_t GetNotifyInterval() const override { return AUTimeEvent::kRendered; }

private:
    audioGraphObj& mOwner;
    const std::vector<waveCue>* mCues;  // Null for a sound file.
};

// An audio object that plays through a player of the graph factory, fed by an engine sound or by a sound file.
class audioGraphObj final : public audioObj {
public:
    enum class SourceKind { kFile, kResource, kHandle };

    // Deletes the object. Refused with kAudioAlreadyOpen while it is open.
    static Status destroy(audioObj* object);

    // Where the sound comes from, given before it is loaded.
    void SetOrigin(SourceKind kind, std::uint32_t startMs, resId resourceId = 0);
    // One of these two, once.
    void LoadFromWave(std::unique_ptr<waveObj> wave, int playerKind, std::optional<Point> position);
    void LoadFromFile(const std::filesystem::path& file, int playerKind, std::optional<Point> position);
    GXPlayerFactory::Player CreatePlayer(int playerKind, bool unbuffered);
    // Frames of the sound's own rate.
    void ApplyLoop(int count, std::int64_t startFrame, std::int64_t endFrame);

    void Dispose() override;
    void OpenDevice(std::uint16_t /*device*/) override {}
    void ApplyPan(std::uint32_t /*pan*/) override {}
    void ApplyVolume(std::uint32_t volume) override;
    void StartOutput(bool paused) override;
    void HaltOutput() override;
    void CloseDevice() override {}
    GXSoundPlayer* GetPlayer() override { return mPlayer.get(); }
    std::uint32_t GetPosition() override;
    int GetSampleRate() override;
    void Pause() override;
    // Holds the player's action guard, so that the render thread's end notice never comes between a change of state
    // and its notice.
    Status Lock(int timeout) override;
    void Unlock() override;
    void ReleaseLoop() override;
    void Rewind() override;
    void Resume() override;
    void SetPosition(std::uint32_t milliseconds) override;
    Status SetPositionToCue(std::string_view name) override;
    void SetLoop(int count, std::uint32_t startMs, std::uint32_t endMs) override;

private:
    friend class GXAudioNotifyTranslator;

    void Attach(std::optional<Point> position);
    std::int64_t ToOutputFrames(std::int64_t frames) const;

    // Last of the three to be given up, so that the player lets go of its source and delegates first.
    std::unique_ptr<waveObj> mWave;  // Null for a sound file.
    std::unique_ptr<GXAudioNotifyTranslator> mTranslator;
    GXPlayerFactory::Player mPlayer;
    SourceKind mSourceKind = SourceKind::kFile;
    // A resource sound gets back the player parked under its id.
    resId mResourceId = 0;
    std::uint32_t mStartMs = 0;
};
