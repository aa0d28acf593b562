#pragma once

#include <atomic>
#include <string_view>

#include "Gravix/audio/audio.h"

// What an audio handle points to: the state that the interface reports and tests, and the transitions common to every
// kind of sound. A derived class gives it a device to play on. Operations that fail throw a CAException with the code
// that says why; the interface turns it into its last error.
class audioObj {
public:
    static constexpr FourCC kTag = "AOBJ"_cc;
    // Every sound of this system is digital; a kind of 0 would open on the MIDI device.
    static constexpr std::uint32_t kDigitalSound = 1;

    audioObj();
    audioObj(const audioObj&) = delete;
    audioObj& operator=(const audioObj&) = delete;
    virtual ~audioObj();

    // Lets go of everything the object holds, before it is freed.
    virtual void Dispose() = 0;
    // A disabled sound is silent and keeps its state and position; enabled again, it goes on as it was.
    void SetEnabled(bool on);
    virtual void OpenDevice(std::uint16_t device) = 0;
    virtual void ApplyPan(std::uint32_t pan) = 0;
    virtual void ApplyVolume(std::uint32_t volume) = 0;
    virtual void StartOutput(bool paused) = 0;
    virtual void HaltOutput() = 0;
    virtual void CloseDevice() = 0;
    virtual GXSoundPlayer* GetPlayer() = 0;
    // In milliseconds.
    virtual std::uint32_t GetPosition() = 0;
    virtual int GetSampleRate() = 0;
    virtual void Pause() = 0;
    void Open(std::uint16_t device);
    // Held around every call of the interface. Always granted.
    [[nodiscard]] virtual Status Lock(int timeout);
    virtual void Unlock() {}
    virtual void ReleaseLoop() = 0;
    // Restores the loop that ReleaseLoop left.
    virtual void Rewind() = 0;
    virtual void Resume() = 0;
    // kAudioEndPosition is the end of the sound.
    virtual void SetPosition(std::uint32_t milliseconds) = 0;
    // Case is ignored. kAudioNoSuchCue when no cue has the name, and nothing moves.
    [[nodiscard]] virtual Status SetPositionToCue(std::string_view name) = 0;
    // 0xFFFF loops for ever.
    virtual void SetLoop(int count, std::uint32_t startMs, std::uint32_t endMs) = 0;
    void SetPan(std::uint32_t pan);
    void SetVolume(std::uint32_t volume);
    void Play(audioNotifyProc proc);
    void Stop();
    void Close();

    bool IsValid() const { return mTag == kTag; }
    bool IsEnabled() const { return mEnabled; }
    bool IsOpen() const { return mOpen; }
    bool IsPaused() const { return mPaused; }
    bool IsPlaying() const { return mPlaying; }
    std::uint32_t GetKind() const { return mKind; }
    std::uint32_t GetDuration() const { return mDuration; }
    unsigned GetStatus() const;

    // Links of the interface's list of live objects.
    audioObj* mNext = nullptr;
    audioObj* mPrev = nullptr;

protected:
    // Gives the notice to the callback of Play, when there is one.
    void Notify(audioNotice::Code code, std::string_view cueName = {}) const;

    FourCC mTag = 0;
    std::uint32_t mKind = kDigitalSound;
    std::uint32_t mPan = kAudioUnityGain;
    std::uint32_t mVolume = kAudioUnityGain;
    std::uint32_t mDuration = 0;
    bool mEnabled = false;
    bool mLooping = false;
    bool mLoopReleased = false;
    // The render thread reports the end of a sound.
    std::atomic<bool> mPaused = false;
    std::atomic<bool> mPlaying = false;
    bool mOpen = false;
    std::uint16_t mDevice = 0;
    // The caller's reference value is carried by the callback itself.
    audioNotifyProc mCallback;
};
