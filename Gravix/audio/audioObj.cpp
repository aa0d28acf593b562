/*
 * Keeps the state, pan, volume and callback common to all sounds, and drives the device hooks that
 * a derived class supplies. Hooks report failure by throwing, so each transition either completes
 * or puts back what it began before passing the exception on.
 */
#include "Gravix/audio/audioObj.h"

using Code = audioNotice::Code;

audioObj::audioObj() : mTag(kTag), mEnabled(audioGetModuleState()->active) {}

audioObj::~audioObj() {
    mTag = 0;
}

void audioObj::Notify(Code code, std::string_view cueName) const {
    if (mCallback) mCallback(const_cast<audioObj*>(this), {code, cueName});
}

Status audioObj::Lock(int /*timeout*/) {
    return audioSetLastError(kNoError);
}

void audioObj::SetEnabled(bool on) {
    // Disabling leaves mPaused and mPlaying as they are, since enabling reads them to decide
    // whether output starts again and whether it starts paused.
    if (mEnabled && !on) {
        if (mPaused || mPlaying) HaltOutput();
        if (mOpen) CloseDevice();
    } else if (!mEnabled && on && mOpen) {
        OpenDevice(mDevice);
        try {
            ApplyPan(mPan);
            ApplyVolume(mVolume);
            if (mPaused || mPlaying) StartOutput(mPaused);
        } catch (...) {
            CloseDevice();
            throw;
        }
    }
    mEnabled = on;
}

void audioObj::Open(std::uint16_t device) {
    mDevice = device;
    OpenDevice(device);
    try {
        ApplyPan(mPan);
        ApplyVolume(mVolume);
    } catch (...) {
        CloseDevice();
        throw;
    }
    // Set last, so that a failed pan or volume leaves the object closed.
    mOpen = true;
}

void audioObj::Play(audioNotifyProc proc) {
    mCallback = std::move(proc);
    // Set before output starts, because the end notice from the render thread is given only if it
    // finds this flag set.
    mPlaying = true;
    try {
        StartOutput(false);
    } catch (...) {
        mPlaying = false;
        throw;
    }
    Notify(Code::kStarted);
}

void audioObj::Stop() {
    // Read before the flags are cleared, so stopping an idle sound gives no notice.
    const bool running = mPaused || mPlaying;
    if (running) HaltOutput();
    mPlaying = mPaused = false;
    if (running) Notify(Code::kStopped);
}

void audioObj::Close() {
    CloseDevice();
    mOpen = false;
}

void audioObj::SetPan(std::uint32_t pan) {
    if (mOpen) ApplyPan(pan);
    mPan = pan;
}

void audioObj::SetVolume(std::uint32_t volume) {
    if (mEnabled && mOpen) ApplyVolume(volume);
    mVolume = volume;
}

unsigned audioObj::GetStatus() const {
    return (mOpen ? kAudioIsOpen : 0) | (mPaused ? kAudioIsPaused : 0) | (mPlaying ? kAudioIsPlaying : 0) |
           (mLoopReleased ? kAudioLoopIsReleased : 0) | (mLooping ? kAudioIsLooping : 0);
}
