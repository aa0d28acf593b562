#pragma once

#include <filesystem>
#include <thread>
#include <variant>

#include "Gravix/audio/foundation/AUFader.h"
#include "Gravix/audio/graphs/AUBufferWrapper.h"
#include "Gravix/audio/graphs/AUGraphWrapperBase.h"
#include "Gravix/audio/graphs/AUInputWrapper.h"
#include "Gravix/audio/graphs/AUTimeManagerWrapper.h"

inline constexpr FourCC kEngineUnitMaker = "QND "_cc;

// Hears of the stretches of a player's timeline as they are rendered, under the action guard and mostly on the render
// thread.
class AUTimeDelegate {
public:
    virtual ~AUTimeDelegate() = default;
    // A status other than zero fails the render.
    [[nodiscard]] virtual Status TimeNotify(const AUTimeEvent& event) = 0;
    // The events (AUTimeEvent's bits) it wants to be told of, besides those that the player needs itself.
    virtual std::uint32_t GetNotifyInterval() const = 0;
};

class AUPlayerBase;

// Hears that a property of one of a player's units has changed, on the thread that changed it.
class AUPropertyDelegate {
public:
    virtual ~AUPropertyDelegate() = default;
    virtual void PropertyChanged(AUPlayerBase& player, platform::AUBase& unit, platform::AudioUnitPropertyID id,
                                 platform::AudioUnitScope scope, platform::AudioUnitElement element) = 0;
};

// Where a player's sound comes from: a property of the input scope of its file input unit, either a creator of the
// source or a sound file. The default, like an empty path, means no source. A copy holds a value of its own.
class AUSourceProperty {
public:
    AUSourceProperty() = default;
    // Not explicit, so that a player is handed either kind as it stands.
    AUSourceProperty(const AUSourceCreatorInfo& creator) : mID(kAUInputProperty_SourceCreator), mValue(creator) {}
    AUSourceProperty(std::filesystem::path file) : mID(kFileInputProperty_FilePath), mValue(std::move(file)) {}

    bool IsEmpty() const;
    // Throws the unit's status.
    void ApplyTo(AUUnitWrapper& input) const;

private:
    platform::AudioUnitPropertyID mID = kFileInputProperty_FilePath;
    std::variant<std::filesystem::path, AUSourceCreatorInfo> mValue;
};

// The chain that plays one sound: file input, buffer (optional), stereo pan (optional), time manager. It fades briefly
// at each start, stop and end, and stops itself at the end. Positions are frames at the output rate; apart from
// SetSource, everything needs an open graph.
class AUPlayerBase : public virtual AUGraphWrapperBase {
public:
    // The source is applied when the graph opens.
    explicit AUPlayerBase(AUSourceProperty source = {});

    // Stops the player and sets its timeline to the whole of the new source; an empty one lets go of the old source,
    // whatever it was. The graph is initialized first. Throws the cause when the new source cannot be played, with
    // the previous one back in place.
    void SetSource(const AUSourceProperty& source);
    // Takes the source at once where the graph is open, and rewinds to the start.
    void SetSourceProperty(const AUSourceProperty& source);
    // The old delegates are not called after these return. A time delegate hears only of the events it asks for.
    void SetTimeDelegate(AUTimeDelegate* delegate);
    void SetGraphDelegate(AUGraphDelegate* delegate);
    // Hears of the stream formats of the time manager and the file input unit.
    void SetPropertyDelegate(AUPropertyDelegate* delegate);

    // Stops a running graph before it is uninitialized, waiting briefly for a pending start or stop on either side.
    void UninitializeGraph() override;
    // After the end, a start begins at the start position again.
    void Start() override;
    // Keeps the position. While the graph runs, the render thread fades the sound out and then completes the stop
    // (FinishPendingStop); a start before that takes the stop back, and a change of the source or the position
    // completes it at once.
    void Stop() override;
    // Without waiting, no fade holds anything up any more.
    void ClearPendingAction() override;
    // A stop waits for the render thread to fade the sound out.
    bool IsStopPending() const { return mStopPending; }

    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() const = 0;
    virtual void SetPan(float pan);
    virtual float GetPan() const;

    void SetPosition(std::int64_t position);
    void SetStartPosition(std::int64_t position) {
        SetTimeParameter(TimeManagerUnit::kTimeManagerParam_StartTime, position);
    }
    void SetEndPosition(std::int64_t position) {
        SetTimeParameter(TimeManagerUnit::kTimeManagerParam_EndTime, position);
    }
    std::int64_t GetPosition() const { return GetTimeParameter(TimeManagerUnit::kTimeManagerParam_CurrentTime); }
    std::int64_t GetStartPosition() const { return GetTimeParameter(TimeManagerUnit::kTimeManagerParam_StartTime); }
    std::int64_t GetEndPosition() const { return GetTimeParameter(TimeManagerUnit::kTimeManagerParam_EndTime); }

    void SetLoopStart(std::int64_t start) { SetTimeParameter(TimeManagerUnit::kTimeManagerParam_LoopStartTime, start); }
    void SetLoopEnd(std::int64_t end) { SetTimeParameter(TimeManagerUnit::kTimeManagerParam_LoopEndTime, end); }
    void SetLoopCount(int count) { SetTimeParameter(TimeManagerUnit::kTimeManagerParam_LoopCount, count); }
    std::int64_t GetLoopStart() const { return GetTimeParameter(TimeManagerUnit::kTimeManagerParam_LoopStartTime); }
    std::int64_t GetLoopEnd() const { return GetTimeParameter(TimeManagerUnit::kTimeManagerParam_LoopEndTime); }
    int GetLoopCount() const {
        return static_cast<int>(GetTimeParameter(TimeManagerUnit::kTimeManagerParam_LoopCount));
    }
    void SetLooping(bool looping) { SetTimeParameter(TimeManagerUnit::kTimeManagerParam_IsLooped, looping ? 1 : 0); }
    bool IsLooping() const { return GetTimeParameter(TimeManagerUnit::kTimeManagerParam_IsLooped) != 0; }
    void ResetTimeManager() { mTimeManagerUnit->Reset(platform::kAudioUnitScopeGlobal, 0); }

    void SetFadesEnabled(bool enabled) { mFadesEnabled = enabled; }
    void SetFadeFrames(std::int64_t frames);
    // The frames of the source, at the output rate.
    std::int64_t GetSourceLength() const;
    void SetPanEnabled(bool enabled);
    bool IsPanEnabled() const { return mPanEnabled; }
    void SetBuffered(bool buffered);
    // The most frames the buffer holds. Dropped while the graph is closed: opening it sets the default.
    void SetBufferCapacity(std::int64_t frames);
    // Reads that many frames from the position on now, on the calling thread, unless the player is not buffered.
    void PrefetchBuffer(std::int64_t position, std::int64_t frames);
    // A retained buffer keeps what it holds when the units are reset, for a player that plays its sound again.
    // Needs an open graph.
    void SetBufferRetained(bool retained);
    // The frames the buffer holds at most; none while the player is not buffered.
    std::uint32_t GetBufferFrames() const;
    // Moves the buffer and the source to the position, unless the buffer holds the frames from there on already.
    void SyncBuffer(std::int64_t position, std::int64_t frames);

protected:
    static constexpr AUNode kTimeManagerNode = 0;
    static constexpr AUNode kPanNode = 1;
    static constexpr AUNode kBufferNode = 2;
    static constexpr AUNode kInputNode = 3;

    void GetNodeDescriptions(std::vector<platform::ComponentDescription>& out) const override;
    void GetTimeManagerDescription(platform::ComponentDescription& out) const;
    void GetStereoPanDescription(platform::ComponentDescription& out) const;
    void GetBufferDescription(platform::ComponentDescription& out) const;
    void GetFileInputDescription(platform::ComponentDescription& out) const;
    // Fifteen seconds at the output rate, in whole slices.
    virtual std::int64_t GetDefaultBufferCapacity() const;
    bool GetInputSource(AUNode& outSource, std::uint32_t& outSourceOutput, AUNode dest, std::uint32_t destInput,
                        std::uint32_t connectionIndex) const override;
    void RewindAfterEnd() override { SetPosition(GetStartPosition()); }
    void GetStreamFormats(platform::AudioFormat& input, platform::AudioFormat& output) override;
    // The rate at which the chain plays a source of this format.
    virtual int GetChainSampleRate(const platform::AudioFormat& /*input*/) const { return platform::kOutputSampleRate; }
    void WillOpenGraph() override;
    void DidOpenGraph() override;
    void WillCloseGraph() override;
    void Halt();
    void WaitBeforeHalt();
    void WaitAfterHalt();

    // Notes the thread that renders the chain, until the pass is over. The chain's notification brings it, since the
    // graph's own would take the same unit's.
    void PreRender(platform::AudioSlice& data, bool& silence) override;
    // After each slice of the chain.
    virtual void ChainPostRender(platform::AudioSlice& slice);
    void ProcessFades(platform::AudioSlice& slice);
    // On the render thread, once the fade-out that a stop asked for is done.
    virtual void FinishPendingStop();
    // The faded frames that follow an early stop.
    virtual void PlayTail(const platform::AudioSlice& /*tail*/) {}

    AUNode GetChainOutputNode() const { return kTimeManagerNode; }
    // A stop still waiting for the render thread is completed on this one, with the same fade.
    void CompleteStopNow();
    // While false, a stop does not wait for the render thread, which no longer reaches the player.
    void SetStopsDeferred(bool deferred) { mStopsDeferred = deferred; }

    // Made when the graph opens.
    std::unique_ptr<AUInputWrapper> mInputUnit;

private:
    // The time manager's parameters, in frames; a timeline without end ends beyond every sound.
    void SetTimeParameter(platform::AudioUnitParameterID id, std::int64_t value) {
        mTimeManagerUnit->SetParameter(id, platform::kAudioUnitScopeGlobal, 0, static_cast<float>(value), 0);
    }
    std::int64_t GetTimeParameter(platform::AudioUnitParameterID id) const;
    [[nodiscard]] static Status TimeManagerRenderNotify(void* refCon,
                                                        platform::AudioUnitRenderActionFlags* ioActionFlags,
                                                        platform::AudioSlice& data);
    TimeManagerUnit& TimeManager() const { return mTimeManagerUnit->GetTimeManager(); }
    [[nodiscard]] static Status TimeNotificationProc(void* refCon, const AUTimeEvent& event);
    static void PropertyListenerProc(void* refCon, platform::AUBase& unit, platform::AudioUnitPropertyID id,
                                     platform::AudioUnitScope scope, platform::AudioUnitElement element);
    // A new output format gets a fader of its own, and a new source format new formats along the chain.
    void HandlePropertyChange(platform::AUBase& unit, platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                              platform::AudioUnitElement element);
    // The events the player needs for itself, which its time delegate hears as well: the position set, the end
    // passed, and the end reached within the slice.
    static std::uint32_t GetTimeNotificationMask() {
        return AUTimeEvent::kTimeSet | AUTimeEvent::kPastEnd | AUTimeEvent::kReachedEnd;
    }
    [[nodiscard]] Status HandleTimeNotification(const AUTimeEvent& event);
    // The time manager's position was set since the last slice.
    void PositionJumped(const AUTimeEvent& event);
    void FadeOut();
    // The last of the fade's frames is the one before `end`.
    void FadeToEnd(const platform::AudioSlice& slice, std::int64_t end) const;
    // Once per source: the end point and the buffer follow its length.
    void SyncSourceLength();
    void SizeBuffer();
    void WaitForIdleGraph();
    void Reconnect();

    // Made when the graph opens.
    std::unique_ptr<AUUnitWrapper> mPanUnit;
    std::unique_ptr<AUTimeManagerWrapper> mTimeManagerUnit;
    std::unique_ptr<AUBufferWrapper> mBufferUnit;
    AUTimeDelegate* mTimeDelegate = nullptr;
    AUPropertyDelegate* mPropertyDelegate = nullptr;
    AUSourceProperty mSource;
    AUFader mFader;
    std::int64_t mFadeFrames = 256;
    std::int64_t mBufferCapacity = 0;
    bool mSourceLengthSynced = false;
    std::atomic<bool> mPanEnabled = true;
    bool mBuffered = false;
    bool mRetainBuffer = false;
    std::int64_t mLastBufferPosition = 0;
    bool mFadesEnabled = true;
    bool mFadingOut = false;
    // Their conditions are 0 while a fade is asked for and 1 once the render thread has applied it.
    CAConditionGuard mFadeInGuard{"AUPlayerBase::mFadeInGuard", 1};
    CAConditionGuard mFadeOutGuard{"AUPlayerBase::mFadeOutGuard", 1};
    // The thread inside a render pass of the chain, which a stop from there must not wait for.
    std::atomic<std::thread::id> mRenderThread;
    // A stop waits for the render thread's fade-out.
    std::atomic<bool> mStopPending = false;
    bool mStopsDeferred = true;
    // The end point lies within reach of the slice being rendered, which fades to it; mEndFadeTime is the position
    // that the slice starts at on a timeline without loops.
    std::atomic<bool> mEndFadePending = false;
    std::atomic<std::int64_t> mEndFadeTime = 0;
};
