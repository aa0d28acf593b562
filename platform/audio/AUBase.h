#pragma once

// The bases of the stages through which sound is pulled. A graph owns its units.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/base/Status.h"

namespace platform {

inline constexpr Status kAudioFormatNotSupported = -10868;
inline constexpr Status kAudioInvalidElement = -10877;
inline constexpr Status kAudioUnitNotFound = -10860;
inline constexpr Status kAudioInvalidParameter = -10878;
inline constexpr Status kAudioInvalidProperty = -10879;
inline constexpr Status kAudioPropertyNotWritable = -10865;
inline constexpr Status kAudioInvalidScope = -10866;
inline constexpr Status kAudioUninitialized = -10867;
inline constexpr Status kAudioTooManyFrames = -10874;
inline constexpr Status kAudioCannotDoInCurrentContext = -10863;

// Where a parameter or a render pass belongs.
using AudioUnitScope = std::uint32_t;
using AudioUnitElement = std::uint32_t;
using AudioUnitParameterID = std::uint32_t;
inline constexpr AudioUnitScope kAudioUnitScopeGlobal = 0;
inline constexpr AudioUnitScope kAudioUnitScopeInput = 1;
inline constexpr AudioUnitScope kAudioUnitScopeOutput = 2;

// What a unit tells of one of its parameters.
inline constexpr std::uint32_t kAudioUnitParameterFlag_IsGlobalMeta = 0x00000001;
inline constexpr std::uint32_t kAudioUnitParameterFlag_IsReadable = 0x40000000;
inline constexpr std::uint32_t kAudioUnitParameterFlag_IsWritable = 0x80000000;
inline constexpr std::uint32_t kAudioUnitParameterUnit_Indexed = 1;
inline constexpr std::uint32_t kAudioUnitParameterUnit_Boolean = 2;
inline constexpr std::uint32_t kAudioUnitParameterUnit_SampleFrames = 5;
inline constexpr std::uint32_t kAudioUnitParameterUnit_Pan = 18;
struct AudioUnitParameterInfo {
    std::array<char, 52> name{};  // UTF-8, cut to fit, with its terminating zero.
    std::uint32_t unit = 0;
    float minValue = 0;
    float maxValue = 0;
    float defaultValue = 0;
    std::uint32_t flags = 0;
};

// What a render notification is told about its pass.
using AudioUnitRenderActionFlags = std::uint32_t;
inline constexpr AudioUnitRenderActionFlags kAudioUnitRenderActionPreRender = 0x04;
inline constexpr AudioUnitRenderActionFlags kAudioUnitRenderActionPostRender = 0x08;
inline constexpr AudioUnitRenderActionFlags kAudioUnitRenderActionOutputIsSilence = 0x10;

// Called before and after every render of the unit, on the thread that renders it; as an input callback, it fills
// the slice for the unit's input.
using AURenderCallback = Status (*)(void* refCon, AudioUnitRenderActionFlags* ioActionFlags, AudioSlice& data);
struct AURenderCallbackStruct {
    AURenderCallback inputProc = nullptr;
    void* inputProcRefCon = nullptr;

    friend bool operator==(const AURenderCallbackStruct&, const AURenderCallbackStruct&) = default;
};

class AUBase;

// Wires a unit's output into an input of another, outside any graph. A null source breaks the connection.
struct AudioUnitConnection {
    AUBase* sourceAudioUnit = nullptr;
    std::uint32_t sourceOutputNumber = 0;
    std::uint32_t destInputNumber = 0;
};

// The settings of a unit that are not parameters. The data of each has the type named beside it.
using AudioUnitPropertyID = std::uint32_t;
inline constexpr AudioUnitPropertyID kAudioUnitProperty_MakeConnection = 1;      // AudioUnitConnection, input
inline constexpr AudioUnitPropertyID kAudioUnitProperty_StreamFormat = 8;        // AudioFormat
inline constexpr AudioUnitPropertyID kAudioUnitProperty_ElementCount = 11;       // std::uint32_t, read only
inline constexpr AudioUnitPropertyID kAudioUnitProperty_SetRenderCallback = 23;  // AURenderCallbackStruct
inline constexpr AudioUnitPropertyID kAudioUnitProperty_RenderQuality = 26;      // std::uint32_t
inline constexpr AudioUnitPropertyID kAudioUnitProperty_InPlaceProcessing = 29;  // std::uint32_t

// An input of a unit: a connection to another unit, or a callback that fills the slice in its place.
class AUInputElement {
public:
    void SetConnection(AUBase* source) { mConnection = source; }
    // Only while the unit is not rendered.
    void SetInputCallback(const AURenderCallbackStruct& callback) { mInputCallback = callback; }
    // Silence when nothing feeds the input.
    [[nodiscard]] Status PullInput(AudioSlice& slice);

private:
    std::atomic<AUBase*> mConnection = nullptr;
    AURenderCallbackStruct mInputCallback;
};

// Told after a property of a unit changed, on the thread that changed it.
using AudioUnitPropertyListenerProc = void (*)(void* refCon, AUBase& unit, AudioUnitPropertyID id, AudioUnitScope scope,
                                               AudioUnitElement element);

class AUBase {
public:
    AUBase() = default;
    AUBase(const AUBase&) = delete;
    AUBase& operator=(const AUBase&) = delete;
    virtual ~AUBase() = default;

    // Fills the whole slice, with silence where it fails.
    [[nodiscard]] Status Render(AudioSlice& slice) {
        AudioUnitRenderActionFlags flags = kAudioUnitRenderActionPreRender;
        if (mRenderNotify) mRenderNotify(mRenderNotifyRefCon, &flags, slice);
        const Status status = DoRender(slice);
        flags = kAudioUnitRenderActionPostRender;
        if (mRenderNotify) mRenderNotify(mRenderNotifyRefCon, &flags, slice);
        return status;
    }
    // Forgets what it has played so far.
    virtual void Reset() {}
    // When its graph is initialized and uninitialized.
    [[nodiscard]] virtual Status Initialize() { return kNoError; }
    virtual void Cleanup() {}

    // The unit's properties. Each unit answers for its own and hands the rest to its base; this one knows the
    // stream format of every scope and the input's render callback.
    [[nodiscard]] virtual Status GetPropertyInfo(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element,
                                                 std::uint32_t& outSize, bool& outWritable);
    [[nodiscard]] virtual Status GetProperty(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element,
                                             void* outData);
    [[nodiscard]] virtual Status SetProperty(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element,
                                             const void* data, std::uint32_t size);

    // Only while the unit is not rendered. A listener listed already is not listed twice.
    [[nodiscard]] Status AddPropertyListener(AudioUnitPropertyID id, AudioUnitPropertyListenerProc proc, void* refCon);
    [[nodiscard]] Status RemovePropertyListener(AudioUnitPropertyID id, AudioUnitPropertyListenerProc proc,
                                                void* refCon);

    void SetInput(AUBase* input) { mInputElement.SetConnection(input); }
    // The unit's one input element; none for another element.
    AUInputElement* GetInput(AudioUnitElement element) { return element == 0 ? &mInputElement : nullptr; }
    // What a graph connects to an input of the unit; null disconnects it.
    [[nodiscard]] virtual Status SetInputConnection(AudioUnitElement element, AUBase* source) {
        if (element != 0) return kAudioInvalidElement;
        SetInput(source);
        return kNoError;
    }

    // How many inputs or outputs it has.
    virtual AudioUnitElement GetElementCount(AudioUnitScope /*scope*/) const { return 1; }

    // A unit has one render notification here; its host shares it out. Only while the unit is not being rendered.
    [[nodiscard]] Status AddRenderNotify(AURenderCallback proc, void* refCon) {
        if (!proc || mRenderNotify) return kParameterError;
        mRenderNotify = proc;
        mRenderNotifyRefCon = refCon;
        return kNoError;
    }
    [[nodiscard]] Status RemoveRenderNotify(AURenderCallback proc, void* refCon) {
        if (proc != mRenderNotify || refCon != mRenderNotifyRefCon) return kParameterError;
        mRenderNotify = nullptr;
        mRenderNotifyRefCon = nullptr;
        return kNoError;
    }

    // From any thread at any time; a unit answers only for the parameters it has.
    [[nodiscard]] virtual Status SetParameter(AudioUnitParameterID /*id*/, AudioUnitScope /*scope*/,
                                              AudioUnitElement /*element*/, float /*value*/) {
        return kAudioInvalidParameter;
    }
    [[nodiscard]] virtual Status GetParameter(AudioUnitParameterID /*id*/, AudioUnitScope /*scope*/,
                                              AudioUnitElement /*element*/, float& /*value*/) const {
        return kAudioInvalidParameter;
    }
    [[nodiscard]] virtual Status GetParameterInfo(AudioUnitScope /*scope*/, AudioUnitParameterID /*id*/,
                                                  AudioUnitParameterInfo& /*outInfo*/) {
        return kAudioInvalidParameter;
    }

    [[nodiscard]] Status PullInput(AudioSlice& slice) { return mInputElement.PullInput(slice); }

protected:
    [[nodiscard]] virtual Status DoRender(AudioSlice& slice) { return PullInput(slice); }

    // A unit has one format for all its scopes unless it keeps its own for one of them.
    virtual bool StreamFormatWritable(AudioUnitScope /*scope*/, AudioUnitElement /*element*/) { return true; }
    // By default the host's own floats, in one or two channels.
    virtual bool ValidFormat(AudioUnitScope /*scope*/, AudioUnitElement /*element*/, const AudioFormat& format) {
        return format.isFloat && format.bits == 32 && !format.isBigEndian && format.sampleRate > 0 &&
               (format.channels == 1 || format.channels == 2);
    }
    virtual AudioFormat GetStreamFormat(AudioUnitScope /*scope*/, AudioUnitElement /*element*/) {
        return mStreamFormat;
    }
    [[nodiscard]] virtual Status ChangeStreamFormat(AudioUnitScope /*scope*/, AudioUnitElement /*element*/,
                                                    const AudioFormat& /*oldFormat*/, const AudioFormat& newFormat) {
        mStreamFormat = newFormat;
        return kNoError;
    }
    // Only while the unit is not rendered.
    void SetInputCallback(const AURenderCallbackStruct& callback) { mInputElement.SetInputCallback(callback); }

private:
    struct PropertyListener {
        AudioUnitPropertyID id = 0;
        AudioUnitPropertyListenerProc proc = nullptr;
        void* refCon = nullptr;

        friend bool operator==(const PropertyListener&, const PropertyListener&) = default;
    };

    void PropertyChanged(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element);

    AUInputElement mInputElement;
    std::vector<PropertyListener> mPropertyListeners;
    AudioFormat mStreamFormat;
    AURenderCallback mRenderNotify = nullptr;
    void* mRenderNotifyRefCon = nullptr;
};

inline Status AUInputElement::PullInput(AudioSlice& slice) {
    if (const AURenderCallback proc = mInputCallback.inputProc) {
        AudioUnitRenderActionFlags flags = 0;
        const Status status = proc(mInputCallback.inputProcRefCon, &flags, slice);
        if (flags & kAudioUnitRenderActionOutputIsSilence) slice.silent = true;
        return status;
    }
    if (AUBase* source = mConnection) return source->Render(slice);
    slice.Silence();
    return kNoError;
}

// Renders its input and changes its samples where they lie.
class AUEffectBase : public AUBase {
protected:
    [[nodiscard]] Status DoRender(AudioSlice& slice) override {
        const Status status = PullInput(slice);
        if (status != kNoError) return status;
        AudioUnitRenderActionFlags flags = slice.silent ? kAudioUnitRenderActionOutputIsSilence : 0;
        return ProcessBufferLists(flags, slice, slice, static_cast<std::uint32_t>(slice.Frames()));
    }
    // In place here: the input and the output are the same slice.
    [[nodiscard]] virtual Status ProcessBufferLists(AudioUnitRenderActionFlags& ioActionFlags,
                                                    const AudioSlice& inBuffer, AudioSlice& outBuffer,
                                                    std::uint32_t frames) = 0;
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
    [[nodiscard]] Status DoRender(AudioSlice& slice) override {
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
