#pragma once

// The bases of the stages through which sound is pulled. A graph owns its units.

#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/audio/AudioFormat.h"
#include "platform/base/Status.h"

namespace platform {

inline constexpr Status kAudioFormatNotSupported = -10868;
inline constexpr Status kAudioInvalidElement = -10877;
inline constexpr Status kAudioUnitNotFound = -10860;
inline constexpr Status kAudioInvalidParameter = -10878;

// Where a parameter or a render pass belongs.
using AudioUnitScope = std::uint32_t;
using AudioUnitElement = std::uint32_t;
using AudioUnitParameterID = std::uint32_t;
inline constexpr AudioUnitScope kAudioUnitScopeGlobal = 0;
inline constexpr AudioUnitScope kAudioUnitScopeInput = 1;
inline constexpr AudioUnitScope kAudioUnitScopeOutput = 2;

// What a render notification is told about its pass.
using AudioUnitRenderActionFlags = std::uint32_t;
inline constexpr AudioUnitRenderActionFlags kAudioUnitRenderActionPreRender = 0x04;
inline constexpr AudioUnitRenderActionFlags kAudioUnitRenderActionPostRender = 0x08;
inline constexpr AudioUnitRenderActionFlags kAudioUnitRenderActionOutputIsSilence = 0x10;

// Called before and after every render of the unit, on the thread that renders it.
using AURenderCallback = Status (*)(void* refCon, AudioUnitRenderActionFlags* ioActionFlags, AudioSlice& data);

class AUBase {
public:
    AUBase() = default;
    AUBase(const AUBase&) = delete;
    AUBase& operator=(const AUBase&) = delete;
    virtual ~AUBase() = default;

    // Fills the whole slice, with silence where it fails.
    Status Render(AudioSlice& slice) {
        AudioUnitRenderActionFlags flags = kAudioUnitRenderActionPreRender;
        if (mRenderNotify) mRenderNotify(mRenderNotifyRefCon, &flags, slice);
        const Status status = DoRender(slice);
        flags = kAudioUnitRenderActionPostRender;
        if (mRenderNotify) mRenderNotify(mRenderNotifyRefCon, &flags, slice);
        return status;
    }
    // Forgets what it has played so far.
    virtual void Reset() {}

    void SetInput(AUBase* input) { mInput = input; }
    // What a graph connects to an input of the unit; null disconnects it.
    virtual Status SetInputConnection(AudioUnitElement element, AUBase* source) {
        if (element != 0) return kAudioInvalidElement;
        SetInput(source);
        return kNoError;
    }

    // How many inputs or outputs it has.
    virtual AudioUnitElement GetElementCount(AudioUnitScope /*scope*/) const { return 1; }

    // A unit has one render notification here; its host shares it out. Only while the unit is not being rendered.
    Status AddRenderNotify(AURenderCallback proc, void* refCon) {
        if (!proc || mRenderNotify) return kParameterError;
        mRenderNotify = proc;
        mRenderNotifyRefCon = refCon;
        return kNoError;
    }
    Status RemoveRenderNotify(AURenderCallback proc, void* refCon) {
        if (proc != mRenderNotify || refCon != mRenderNotifyRefCon) return kParameterError;
        mRenderNotify = nullptr;
        mRenderNotifyRefCon = nullptr;
        return kNoError;
    }

    // From any thread at any time; a unit answers only for the parameters it has.
    virtual Status SetParameter(AudioUnitParameterID /*id*/, AudioUnitScope /*scope*/, AudioUnitElement /*element*/,
                                float /*value*/) {
        return kAudioInvalidParameter;
    }
    virtual Status GetParameter(AudioUnitParameterID /*id*/, AudioUnitScope /*scope*/, AudioUnitElement /*element*/,
                                float& /*value*/) const {
        return kAudioInvalidParameter;
    }

    Status PullInput(AudioSlice& slice) {
        if (AUBase* input = mInput) return input->Render(slice);
        slice.Silence();
        return kNoError;
    }

protected:
    virtual Status DoRender(AudioSlice& slice) { return PullInput(slice); }

private:
    std::atomic<AUBase*> mInput = nullptr;
    AURenderCallback mRenderNotify = nullptr;
    void* mRenderNotifyRefCon = nullptr;
};

// The end of a graph, which does the pulling.
class AUOutputBase : public AUBase {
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
