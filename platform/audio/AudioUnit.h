#pragma once

// The bases of the stages through which sound is pulled. A graph owns its units.

#include <atomic>
#include <functional>
#include <mutex>

#include "platform/audio/AudioFormat.h"
#include "platform/base/Status.h"

namespace platform {

inline constexpr Status kAudioFormatNotSupported = -10868;
inline constexpr Status kAudioInvalidElement = -10877;
inline constexpr Status kAudioUnitNotFound = -10860;

class AudioUnit {
public:
    using Notifier = std::function<void(AudioSlice&)>;

    AudioUnit() = default;
    AudioUnit(const AudioUnit&) = delete;
    AudioUnit& operator=(const AudioUnit&) = delete;
    virtual ~AudioUnit() = default;

    // Fills the whole slice, with silence where it fails.
    Status Render(AudioSlice& slice) {
        const Status status = DoRender(slice);
        if (mPostRender) mPostRender(slice);
        return status;
    }
    // Forgets what it has played so far.
    virtual void Reset() {}

    void SetInput(AudioUnit* input) { mInput = input; }
    // Only while the unit is not being rendered.
    void SetPostRenderNotifier(Notifier notifier) { mPostRender = std::move(notifier); }

    Status PullInput(AudioSlice& slice) {
        if (AudioUnit* input = mInput) return input->Render(slice);
        slice.Silence();
        return kNoError;
    }

protected:
    virtual Status DoRender(AudioSlice& slice) { return PullInput(slice); }

private:
    std::atomic<AudioUnit*> mInput = nullptr;
    Notifier mPostRender;
};

// The end of a graph, which does the pulling.
class OutputUnit : public AudioUnit {
public:
    [[nodiscard]] virtual Status Start() = 0;
    // May be called from inside the unit's own pull.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;

    void SetVolume(float volume) { mVolume = volume; }
    float GetVolume() const { return mVolume; }

protected:
    Status DoRender(AudioSlice& slice) override {
        const Status status = PullInput(slice);
        const float volume = mVolume;
        for (const std::span<float> channel : {slice.left, slice.right})
            for (float& sample : channel) sample *= volume;
        return status;
    }

private:
    std::atomic<float> mVolume = 1;
};

}  // namespace platform
