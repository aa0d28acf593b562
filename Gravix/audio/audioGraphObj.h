#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>

#include "Gravix/additions/CAAutoRemovableObject.h"

#include "Gravix/audio/audioObj.h"
#include "Gravix/audio/players/GXPlayerFactory.h"
#include "Gravix/audio/players/GXSoundPlayer.h"
#include "Gravix/audio/waves/waveObj.h"

class audioGraphObj;

// Turns a player's notifications into its object's notices: the end of the sound and, for an engine sound, its cues.
// Both come on the render thread. It also tells a deletion that waits for the player's last render cycle when that
// is over.
class GXAudioNotifyTranslator final : public AUGraphDelegate, public AUTimeDelegate {
public:
    // Held by the deferred-deletion service until the player is done with its object.
    class Deleter : public CAAutoRemovableObject {
    public:
        bool IsReady() const { return mReady; }

        // Set once the player's graph has stopped.
        std::atomic<bool> mReady = false;
    };

    GXAudioNotifyTranslator(audioGraphObj& owner, const std::vector<waveCue>* cues) : mOwner(owner), mCues(cues) {}

    void GraphStarted(AUGraphWrapperBase& /*graph*/) override {}
    void GraphStopped(AUGraphWrapperBase& graph, bool stoppedEarly) override;
    [[nodiscard]] Status TimeNotify(const AUTimeEvent& event) override;
    // Every rendered slice, for the cues and the placement.
    std::uint32_t GetNotifyInterval() const override { return AUTimeEvent::kRendered; }

    // The deleter, if any, may delete now.
    void ReleasePendingDeleter();
    // Returns once no notification of the player is being handled any more.
    void WaitForNotifications() { const std::scoped_lock lock(mNotificationGuard); }

    std::atomic<Deleter*> mPendingDeleter = nullptr;

private:
    audioGraphObj& mOwner;
    const std::vector<waveCue>* mCues;  // Null for a sound file.
    // Held while a notification is handled, so that a deletion never frees what it uses.
    std::mutex mNotificationGuard;
};

// An audio object that plays through a player of the graph factory, fed by an engine sound or by a sound file.
class audioGraphObj final : public audioObj {
public:
    enum class SourceKind { kFile, kResource, kHandle };

    // Deletes the object. Refused with kAudioAlreadyOpen while it is open. While its player still renders the fade-out
    // of its stop, the object is deleted later by the deferred-deletion service, and a sound read from the caller's
    // memory keeps a copy of what remains to be read, so that the caller may free the memory at once. Either way no
    // notice is given after this returns.
    [[nodiscard]] static Status destroy(audioObj* object);
    // Lets a deletion that waits for the player go ahead at the next round of the service.
    void ReleasePendingDeletion() {
        if (mTranslator) mTranslator->ReleasePendingDeleter();
    }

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
    [[nodiscard]] Status Lock(int timeout) override;
    void Unlock() override;
    void ReleaseLoop() override;
    void Rewind() override;
    void Resume() override;
    void SetPosition(std::uint32_t milliseconds) override;
    [[nodiscard]] Status SetPositionToCue(std::string_view name) override;
    void SetLoop(int count, std::uint32_t startMs, std::uint32_t endMs) override;

private:
    friend class GXAudioNotifyTranslator;

    void Attach(std::optional<Point> position);
    std::int64_t ToOutputFrames(std::int64_t frames) const;
    // While the graph runs, or its stop still waits for the render thread's fade-out.
    bool IsRendered() const;
    // Bytes of the wave that a fade-out may still read.
    std::uint64_t GetRemainingBytes() const;

    // Last of the three to be given up, so that the player lets go of its source and delegates first.
    std::unique_ptr<waveObj> mWave;  // Null for a sound file.
    std::unique_ptr<GXAudioNotifyTranslator> mTranslator;
    GXPlayerFactory::Player mPlayer;
    SourceKind mSourceKind = SourceKind::kFile;
    // A resource sound gets back the player parked under its id.
    resId mResourceId = 0;
    std::uint32_t mStartMs = 0;
    // Its deleter waits in the deferred-deletion service, also once the translator has let go of it.
    bool mDeletionPending = false;
};
