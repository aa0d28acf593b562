#pragma once

#include <atomic>
#include <cstdint>

#include "Gravix/audio/audio.h"

namespace Tintora {

// One sound that its owner plays, pauses and fades: a tool's, a page's, a slide transition's. It names a 'tWAV'
// resource or is given a sound in memory. A sound that cannot be loaded stays silent and counts as completed.
class RSound {
public:
    enum Fade : int { kFadeOut = -1, kNoFade = 0, kFadeIn = 1 };
    // The stream option for long sounds, which are read from their archive as they play.
    static constexpr int kStreamed = 2000;
    static constexpr int kFullPan = 256;
    static constexpr Status kNoSound = 1;

    RSound();
    // Without an archive, every open one is searched.
    explicit RSound(resId id, int streamOption = 0, resArchive archive = nullptr);
    RSound(const RSound& other);
    RSound& operator=(const RSound&) = delete;
    virtual ~RSound();

    [[nodiscard]] Status OpenResource(resId id, int streamOption = 0, resArchive archive = nullptr);
    [[nodiscard]] Status SetResource(const resObject& resource, int streamOption);
    // Zero only when this call loaded the sound; ask IsLoaded() for the state.
    [[nodiscard]] virtual Status Load();
    // A handle that is not owned must last until the sound is unloaded.
    [[nodiscard]] virtual Status LoadFromSource(memHandle sound, bool owns);
    void Unload();

    // A sound with a loop repeats it until stopped, unless `toEnd` is set. A sound that is not playing starts at
    // `fromMilliseconds`. Zero when the sound plays, also when it was playing already; else why it cannot.
    [[nodiscard]] Status Play(bool toEnd = false, std::uint32_t fromMilliseconds = 0);
    void Stop();
    void Pause();
    void Resume();

    // A 16.16 gain.
    void SetVolume(std::int32_t level);
    // A 16.16 factor on the volume and the fades, for a player that has its own level.
    void SetSecondLevel(std::uint32_t level);
    void SetEnginePan(std::int32_t value);
    // From -kFullPan (left) to kFullPan (right).
    void SetPan(int pan);
    void SetFade(int direction);
    // True while the fade goes on.
    bool FadeStep();

    bool IsLoaded() const { return mPlayer != nullptr; }
    bool IsPlaying() const { return mPlaying; }
    bool IsPaused() const { return mPaused; }
    bool IsCompleted() const { return mCompleted; }
    resId GetResourceId() const { return mResourceId; }
    int GetPan() const { return mPan; }
    int GetFade() const { return mFade.fadeDirection; }
    audioHandle GetPlayer() const { return mPlayer; }

protected:
    virtual audioHandle CreatePlayerFromHandle(memHandle sound);
    virtual audioHandle CreatePlayerFromResource(const resObject& resource, int streamOption);

private:
    // The render thread reports the end of the sound here.
    static void PlaybackCallback(const audioNotice& notice, RSound* sound);
    void Reset();
    void MarkStopped();
    [[nodiscard]] Status OpenPlayer(audioHandle player);
    void ApplyPlayerVolume(std::int32_t level);
    void ApplyPan(int pan);

    resObject mResource;
    resId mResourceId = 0;
    resArchive mArchive = nullptr;
    int mStreamOption = 0;
    OwnedHandle mData;
    audioHandle mPlayer = nullptr;  // Open, when there is one.

    // The end of a sound is reported on the render thread.
    std::atomic<bool> mPlaying = false;
    std::atomic<bool> mCompleted = true;
    bool mPaused = false;

    std::int32_t mVolume = 0;
    std::uint32_t mSecondLevel = 0x10000;
    std::int32_t mEnginePan = 0;
    int mPan = 0;

    // A fade steps through the volume table, one level for each idle pass of the sound manager.
    struct FadeRecord {
        int fadeDirection = kNoFade;
        // 16.16 gains.
        std::int32_t fadeLevel = 0;
        std::int32_t fadeTarget = 0;
        // The volume level that fadeLevel comes from.
        int fadeIndex = 0;
    };
    FadeRecord mFade;
};

}  // namespace Tintora
