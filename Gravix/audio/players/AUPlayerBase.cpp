/*
 * Plays one source through a chain of file input, optional buffer, optional stereo pan and time
 * manager. Callers start, stop and seek; the render thread answers through the time manager's
 * notifications, which report jumps and the end, and through its render notifier, which fades the
 * finished slice. The fade guards carry the talk between the two: condition 0 means a fade is
 * owed, 1 that it is done. A stop is usually only marked, and the render pass fades and completes
 * it; where that cannot be waited for, CompleteStopNow does both itself.
 */
#include "Gravix/audio/players/AUPlayerBase.h"

#include <utility>

#include "Gravix/audio/foundation/AUBufferListUtils.h"
#include "Gravix/audio/foundation/AUExtendedBufferList.h"
#include "Gravix/audio/units/AudioPlugIns.h"
#include "Gravix/audio/units/BufferUnit.h"
#include "Gravix/audio/units/FileInputUnit.h"
#include "Gravix/audio/units/QNDStereoPanUnit.h"

namespace {

using platform::AudioSlice;
using platform::ComponentDescription;

constexpr ComponentDescription kTimeManager{"aufx"_cc, "TMNG"_cc, kEngineUnitMaker};
constexpr ComponentDescription kStereoPan{"aufx"_cc, "SPAN"_cc, kEngineUnitMaker};
constexpr ComponentDescription kBuffer{"aufx"_cc, "BUFF"_cc, kEngineUnitMaker};
constexpr ComponentDescription kFileInput{"INPT"_cc, "FILE"_cc, kEngineUnitMaker};

// A sound is read ahead up to this far. The ring holds stereo floats at the output rate, 5.3 MB for fifteen seconds,
// and never more than the sound itself.
constexpr std::int64_t kBufferSeconds = 15;
// Each start fades in over this many frames, unless a slice is shorter.
constexpr std::int64_t kStartFadeFrames = 256;

// Wakes whoever waits for the value. A thread that holds the guard already keeps holding it.
void SetCondition(CAConditionGuard& guard, std::uint32_t value) {
    if (guard.Lock()) {
        guard.UnlockWithCondition(value);
        return;
    }
    // The thread held the guard before this call, so it is not unlocked here; waiters are woken
    // only if the value really changes.
    if (guard.mCondition.exchange(value) != value) guard.NotifyAll();
}

// As SetCondition, but never waits: a guard held by another thread is left alone.
void ReleaseCondition(CAConditionGuard& guard) {
    bool took = false;
    if (!guard.Try(took)) return;
    // Taken just now, so it is given back together with the new value; otherwise this thread held
    // it before and keeps it.
    if (took) {
        guard.UnlockWithCondition(1);
        return;
    }
    guard.mCondition = 1;
    guard.NotifyAll();
}

}  // namespace

bool AUSourceProperty::IsEmpty() const {
    // Only a path can be empty; a source of another type always counts as present.
    const auto* file = std::get_if<std::filesystem::path>(&mValue);
    return file && file->empty();
}

void AUSourceProperty::ApplyTo(AUUnitWrapper& input) const {
    // The unit receives the address of the held alternative itself, for a path the path object and
    // not its characters. The property ID must therefore match the type held.
    std::visit(
        [&](const auto& value) { input.SetProperty(mID, platform::kAudioUnitScopeInput, 0, &value, sizeof value); },
        mValue);
}

AUPlayerBase::AUPlayerBase(AUSourceProperty source) : mSource(std::move(source)) {
    // A default format serves until the time manager reports its output format, upon which
    // HandlePropertyChange allocates again.
    mFader.Allocate(platform::AudioFormat{}, mFadeFrames);
}

void AUPlayerBase::SetFadeFrames(std::int64_t frames) {
    mFadeFrames = frames;
    mFader.Allocate(GetOutputFormat(), frames);
}

// The end may lie beyond the slice.
void AUPlayerBase::FadeToEnd(const AudioSlice& slice, std::int64_t end) const {
    // A fade can run over two slices. With 512-frame slices, a fade of 256 and an end 600 frames
    // away, it begins at 344 and covers 512 - 344 = 168 frames. In the next slice the end is 88
    // away: the fade begins at frame 0, covers 88 frames and goes on from its own frame 0 - (88 -
    // 256) = 168.
    const std::int64_t first = std::max<std::int64_t>(end - mFadeFrames, 0);
    if (first >= slice.Frames()) return;
    AUExtendedBufferList list;
    list.PrepareNullBuffer(GetOutputFormat(), slice.Frames());
    list.PointAt(slice);
    AudioSlice fading = list.GetBufferList(first);
    mFader.Fade(fading, std::min(end, slice.Frames()) - first, first - (end - mFadeFrames), AUFader::kFadeOut);
}

void AUPlayerBase::WillOpenGraph() {
    RegisterComponentAsDefault(kTimeManager, platform::MakeAudioUnit<TimeManagerUnit>);
    RegisterComponentAsDefault(kStereoPan, platform::MakeAudioUnit<QNDStereoPanUnit>);
    RegisterComponentAsDefault(kBuffer, platform::MakeAudioUnit<BufferUnit>);
    RegisterComponentAsDefault(kFileInput, platform::MakeAudioUnit<FileInputUnit>);
}

void AUPlayerBase::GetNodeDescriptions(std::vector<ComponentDescription>& out) const {
    ComponentDescription description;
    // The order of the four goes with the node constants by which DidOpenGraph fetches the units.
    // Pan and buffer are listed even when switched off, so that switching them on takes new
    // connections but no new nodes.
    GetTimeManagerDescription(description);
    out.push_back(description);
    GetStereoPanDescription(description);
    out.push_back(description);
    GetBufferDescription(description);
    out.push_back(description);
    GetFileInputDescription(description);
    out.push_back(description);
}

void AUPlayerBase::GetTimeManagerDescription(ComponentDescription& out) const {
    out = kTimeManager;
}

void AUPlayerBase::GetStereoPanDescription(ComponentDescription& out) const {
    out = kStereoPan;
}

void AUPlayerBase::GetBufferDescription(ComponentDescription& out) const {
    out = kBuffer;
}

void AUPlayerBase::GetFileInputDescription(ComponentDescription& out) const {
    out = kFileInput;
}

bool AUPlayerBase::GetInputSource(AUNode& outSource, std::uint32_t& /*outSourceOutput*/, AUNode dest,
                                  std::uint32_t /*destInput*/, std::uint32_t /*connectionIndex*/) const {
    // With pan and buffer on, the time manager takes from the pan, the pan from the buffer and the
    // buffer from the input. With both off, the time manager takes straight from the input, which
    // itself has no source in the graph.
    if (dest == kInputNode) return false;
    if (dest == kTimeManagerNode && mPanEnabled)
        outSource = kPanNode;
    else
        outSource = dest != kBufferNode && mBuffered ? kBufferNode : kInputNode;
    return true;
}

void AUPlayerBase::DidOpenGraph() {
    mTimeManagerUnit = std::make_unique<AUTimeManagerWrapper>(GetNodeUnit<TimeManagerUnit>(kTimeManagerNode));
    mPanUnit = std::make_unique<AUUnitWrapper>(GetNodeUnit<QNDStereoPanUnit>(kPanNode));
    mBufferUnit = std::make_unique<AUBufferWrapper>(GetNodeUnit<BufferUnit>(kBufferNode));
    mInputUnit = std::make_unique<AUInputWrapper>(GetNodeUnit<FileInputUnit>(kInputNode));
    mTimeManagerUnit->AddPropertyListener(platform::kAudioUnitProperty_StreamFormat, PropertyListenerProc, this);
    mTimeManagerUnit->AddRenderNotifier(TimeManagerRenderNotify, this);
    mInputUnit->AddPropertyListener(platform::kAudioUnitProperty_StreamFormat, PropertyListenerProc, this);
    // Even without a delegate this installs the player's own notification, on which the end, seeks
    // and the end fade depend. It also drops any earlier delegate, so one has to be set after the
    // opening.
    SetTimeDelegate(nullptr);
    // A source set while the graph was closed was only stored, and reaches the unit here.
    if (!mSource.IsEmpty()) mSource.ApplyTo(*mInputUnit);
    mBufferCapacity = GetDefaultBufferCapacity();
}

void AUPlayerBase::WillCloseGraph() {
    // The next units learn the source's length afresh.
    mSourceLengthSynced = false;
    // The notifier must go while its wrapper still lives, because the wrapper's destructor removes
    // none.
    mTimeManagerUnit->RemoveRenderNotifier(TimeManagerRenderNotify, this);
    mInputUnit.reset();
    mBufferUnit.reset();
    mTimeManagerUnit.reset();
    mPanUnit.reset();
}

std::int64_t AUPlayerBase::GetTimeParameter(platform::AudioUnitParameterID id) const {
    constexpr std::int64_t kBeyondEverySound = std::numeric_limits<std::int64_t>::max() / 2;
    float value = 0;
    mTimeManagerUnit->GetParameter(id, platform::kAudioUnitScopeGlobal, 0, &value);
    // Converting a float beyond the range of int64 is undefined, so large values are capped first.
    // As a float the cap rounds to 2^62; staying at half the range also leaves room to add frames
    // to a position.
    return value >= static_cast<float>(kBeyondEverySound) ? kBeyondEverySound : static_cast<std::int64_t>(value);
}

// Nothing may be thrown back into the render pass: a failure is its status.
Status AUPlayerBase::TimeManagerRenderNotify(void* refCon, platform::AudioUnitRenderActionFlags* ioActionFlags,
                                             AudioSlice& data) {
    if (!(*ioActionFlags & (platform::kAudioUnitRenderActionPreRender | platform::kAudioUnitRenderActionPostRender)))
        return kNoError;
    if (!refCon) return kMissingObjectError;
    auto* player = static_cast<AUPlayerBase*>(refCon);
    if (*ioActionFlags & platform::kAudioUnitRenderActionPreRender) {
        bool silence = false;
        return CatchStatus([&] { player->PreRender(data, silence); });
    }
    const Status status = CatchStatus([&] { player->ChainPostRender(data); });
    // Cleared even after a failed pass, so that a later Stop on this thread is not taken for one
    // from inside the render.
    player->mRenderThread = std::thread::id();
    return status;
}

void AUPlayerBase::GetStreamFormats(platform::AudioFormat& input, platform::AudioFormat& output) {
    mInputUnit->GetProperty(platform::kAudioUnitProperty_StreamFormat, platform::kAudioUnitScopeInput, 0, &input,
                            nullptr);
    output.sampleRate = GetChainSampleRate(input);
    platform::AudioFormat unitOutput;
    mInputUnit->GetProperty(platform::kAudioUnitProperty_StreamFormat, platform::kAudioUnitScopeOutput, 0, &unitOutput,
                            nullptr);
    // Only the rate of the input unit's output is replaced and written back; its other fields stay
    // as the unit reported them.
    unitOutput.sampleRate = output.sampleRate;
    mInputUnit->SetProperty(platform::kAudioUnitProperty_StreamFormat, platform::kAudioUnitScopeOutput, 0, &unitOutput,
                            sizeof unitOutput);
}

void AUPlayerBase::SetSource(const AUSourceProperty& source) {
    const AUSourceProperty previous = mSource;
    try {
        // SyncSourceLength does nothing before the graph is initialized, so this has to precede
        // the new source.
        InitializeGraph();
        SetSourceProperty(source);
    } catch (...) {
        // The graph stays as far as it got.
        try {
            // Putting the old source back may fail as well; that failure is swallowed so that the
            // caller gets the first one.
            SetSourceProperty(previous);
        } catch (...) {
        }
        throw;
    }
}

void AUPlayerBase::SetSourceProperty(const AUSourceProperty& source) {
    mSourceLengthSynced = false;
    mSource = source;
    if (!IsOpen()) return;
    Stop();
    // Stop may only have marked the stop. Completing it now lets the old sound fade out from its
    // own source before the input unit is given another.
    CompleteStopNow();
    mSource.ApplyTo(*mInputUnit);
    RefreshFormats();
    SetStartPosition(0);
    SyncSourceLength();
    mAtEnd = false;
    RewindAfterEnd();
    mRewindPending = false;
}

std::int64_t AUPlayerBase::GetSourceLength() const {
    float duration = 0;
    mInputUnit->GetParameter(AULimitedInput::kLimitedInputParam_Duration, platform::kAudioUnitScopeGlobal, 0,
                             &duration);
    return static_cast<std::int64_t>(duration);
}

void AUPlayerBase::SyncSourceLength() {
    // Runs once for each source. Before initialization it leaves the flag down, so a later call
    // still does the work.
    if (mSourceLengthSynced || !IsGraphInitialized()) return;
    mSourceLengthSynced = true;
    SetEndPosition(GetSourceLength());
    SizeBuffer();
}

void AUPlayerBase::SetTimeDelegate(AUTimeDelegate* delegate) {
    const std::scoped_lock lock(ActionGuard());
    mTimeDelegate = delegate;
    // The player hears every event of its timeline and tells the delegate those that it asked for.
    constexpr std::uint32_t kHeard = AUTimeEvent::kRendered | AUTimeEvent::kTimeSet | AUTimeEvent::kPastEnd |
                                     AUTimeEvent::kReachedEnd | AUTimeEvent::kLooped;
    const AUTimeNotification notification{&TimeNotificationProc, this, kHeard};
    // The same mask is set whatever the delegate asks for; HandleTimeNotification sorts out what
    // to pass on.
    mTimeManagerUnit->SetProperty(kTimeManagerProperty_Notification, platform::kAudioUnitScopeGlobal, 0, &notification,
                                  sizeof notification);
}

void AUPlayerBase::SetPropertyDelegate(AUPropertyDelegate* delegate) {
    const std::scoped_lock lock(ActionGuard());
    mPropertyDelegate = delegate;
}

void AUPlayerBase::PropertyListenerProc(void* refCon, platform::AUBase& unit, platform::AudioUnitPropertyID id,
                                        platform::AudioUnitScope scope, platform::AudioUnitElement element) {
    if (refCon) static_cast<AUPlayerBase*>(refCon)->HandlePropertyChange(unit, id, scope, element);
}

void AUPlayerBase::HandlePropertyChange(platform::AUBase& unit, platform::AudioUnitPropertyID id,
                                        platform::AudioUnitScope scope, platform::AudioUnitElement element) {
    // A new output format of the time manager needs a fader to match, and a new source format at
    // the input needs the chain's formats refreshed. Both happen before the delegate hears of the
    // change.
    if (id == platform::kAudioUnitProperty_StreamFormat) {
        if (&unit == &GetNodeUnit(kTimeManagerNode) && scope == platform::kAudioUnitScopeOutput)
            mFader.Allocate(GetOutputFormat(), mFadeFrames);
        else if (&unit == &GetNodeUnit(kInputNode) && scope == platform::kAudioUnitScopeInput)
            RefreshFormats();
    }
    if (mPropertyDelegate) mPropertyDelegate->PropertyChanged(*this, unit, id, scope, element);
}

void AUPlayerBase::SetGraphDelegate(AUGraphDelegate* delegate) {
    const std::scoped_lock lock(ActionGuard());
    SetDelegate(delegate);
}

void AUPlayerBase::SetPan(float pan) {
    mPanUnit->SetParameter(QNDStereoPanUnit::kStereoPanParam_Pan, platform::kAudioUnitScopeGlobal, 0, pan, 0);
}

float AUPlayerBase::GetPan() const {
    float pan = 0;
    mPanUnit->GetParameter(QNDStereoPanUnit::kStereoPanParam_Pan, platform::kAudioUnitScopeGlobal, 0, &pan);
    return pan;
}

void AUPlayerBase::SetPosition(std::int64_t position) {
    const std::scoped_lock lock(ActionGuard());
    CompleteStopNow();
    // The end is no longer where the render thread last saw it.
    mEndFadePending = false;
    SetTimeParameter(TimeManagerUnit::kTimeManagerParam_CurrentTime, position);
    // Compared with what the time manager now holds, not with the argument.
    mAtEnd = mRewindPending = GetPosition() == GetEndPosition();
    // While playing, the jump arrives as a kTimeSet event and PositionJumped moves the buffer, so
    // only an idle player does it here.
    if (!IsPlaying()) SyncBuffer(GetPosition(), platform::kSliceFrames);
}

void AUPlayerBase::SetPanEnabled(bool enabled) {
    if (enabled == mPanEnabled) return;
    const std::scoped_lock lock(ActionGuard());
    mPanEnabled = enabled;
    // A closed graph takes the chain as it is when it connects it.
    if (!IsOpen()) return;
    // The pan unit forgets what it played before it joins or leaves the chain.
    mPanUnit->Reset(platform::kAudioUnitScopeGlobal, 0);
    Reconnect();
}

void AUPlayerBase::SetBuffered(bool buffered) {
    if (buffered == mBuffered) return;
    const std::scoped_lock lock(ActionGuard());
    mBuffered = buffered;
    // A closed graph sizes its buffer when it opens.
    if (IsOpen()) SizeBuffer();
    Reconnect();
}

// Nodes that keep their source are not disconnected on the way.
void AUPlayerBase::Reconnect() {
    if (!IsGraphInitialized()) return;
    ClearConnections();
    BuildConnections();
}

std::int64_t AUPlayerBase::GetDefaultBufferCapacity() const {
    return (kBufferSeconds * GetOutputFormat().sampleRate + platform::kSliceFrames - 1) / platform::kSliceFrames *
           platform::kSliceFrames;
}

void AUPlayerBase::SetBufferCapacity(std::int64_t frames) {
    // A closed graph ignores the call, since opening sets the default capacity anyway.
    if (frames == mBufferCapacity || !IsOpen()) return;
    mBufferCapacity = frames;
    SizeBuffer();
}

void AUPlayerBase::SizeBuffer() {
    const std::int64_t wanted = std::min(GetSourceLength(), mBufferCapacity);
    mBufferUnit->StopOutput();
    // Switching the buffer off gives it a capacity of 0, whatever the source's length.
    const auto frames = static_cast<std::uint32_t>(mBuffered ? wanted : 0);
    mBufferUnit->SetProperty(kBufferProperty_Capacity, platform::kAudioUnitScopeGlobal, 0, &frames, sizeof frames);
}

void AUPlayerBase::SetBufferRetained(bool retained) {
    if (retained == mRetainBuffer) return;
    mBufferUnit->SetProperty(kBufferProperty_KeepOnReset, platform::kAudioUnitScopeGlobal, 0, &retained,
                             sizeof retained);
    // Noted only after the unit has accepted it, so a call that threw can be repeated.
    mRetainBuffer = retained;
}

std::uint32_t AUPlayerBase::GetBufferFrames() const {
    if (!mBuffered) return 0;
    std::uint32_t frames = 0;
    mBufferUnit->GetProperty(kBufferProperty_Capacity, platform::kAudioUnitScopeGlobal, 0, &frames, nullptr);
    return frames;
}

void AUPlayerBase::SyncBuffer(std::int64_t position, std::int64_t frames) {
    if (position == mLastBufferPosition) return;
    bool inside = false;
    if (mBuffered) {
        std::int64_t range[2] = {0, 0};
        mBufferUnit->GetProperty(kBufferProperty_HeldRange, platform::kAudioUnitScopeGlobal, 0, range, nullptr);
        const auto [first, last] = range;
        // The whole stretch must be held, not just its start. With frames 1000 to 5000 in the ring
        // and 512 wanted, position 4000 ends at 4512 and is inside, while 4800 would end at 5312
        // and makes the ring begin anew.
        inside = first != last && first <= position && position < last && position + frames <= last;
    }
    bool stopped = false;
    if (mBuffered && !inside) {
        stopped = IsGraphRunning();
        // The buffer's output rests until the new position is set and the input is reset; started
        // sooner, it could read on from the old place. When the position is inside, ring and input
        // are both left to carry on.
        if (stopped) mBufferUnit->StopOutput();
        mBufferUnit->SetProperty(kBufferProperty_Position, platform::kAudioUnitScopeInput, 0, &position,
                                 sizeof position);
    }
    // The source reads from the new position on.
    if (!inside) mInputUnit->Reset(platform::kAudioUnitScopeGlobal, 0);
    if (stopped) mBufferUnit->StartOutput();
    mLastBufferPosition = position;
}

void AUPlayerBase::PrefetchBuffer(std::int64_t position, std::int64_t frames) {
    if (!mBuffered) return;
    mBufferUnit->Prefetch(&position, frames);
}

void AUPlayerBase::Start() {
    const std::scoped_lock lock(ActionGuard());
    if (IsPlaying()) return;
    InitializeGraph();
    // The exchange settles the race with the render thread: FinishPendingStop takes the same flag,
    // so either the stop is withdrawn here or it is carried out there, never both.
    if (mStopPending.exchange(false)) {
        // Nothing of the stop was heard yet, so the sound simply goes on.
        SetCondition(mFadeOutGuard, 1);
        SetPlaying(true);
        // The pending stop had set this to 2; 0 lets those who wait for an idle graph go on.
        SetCondition(mActionGuard, 0);
        return;
    }
    // ProcessFades shortens the fade for short slices, so each start brings it back to full
    // length.
    SetFadeFrames(kStartFadeFrames);
    mRenderThread = std::thread::id();
    mEndFadePending = false;
    // Asked for before the graph starts, so that the first slice is already faded in.
    if (mFadesEnabled) SetCondition(mFadeInGuard, 0);
    AUGraphWrapperBase::Start();
}

// The action guard is never held while the chain renders or the root takes its own guard, which the render thread
// takes in the other order; the output lock keeps the render pass away meanwhile.
void AUPlayerBase::Stop() {
    const std::scoped_lock lock(ActionGuard());
    if (!IsPlaying()) return;
    const bool onRenderThread = std::this_thread::get_id() == mRenderThread.load();
    const bool fadeInPending = mFadeInGuard.mCondition == 0;
    // The stop is deferred only if a render pass can be expected to fade and finish it: the graph
    // runs, the caller is not that pass, and neither an end fade nor a fade in is pending.
    if (IsGraphRunning() && mFadesEnabled && mStopsDeferred && !onRenderThread && !mEndFadePending && !fadeInPending) {
        {
            const CAGuard::Locker guard(mActionGuard);
            mActionGuard.mCondition = 2;
        }
        SetPlaying(false);
        {
            const CAGuard::Locker fadeGuard(mFadeOutGuard);
            // Marked before the condition falls to 0. A render pass that saw the 0 first would
            // fade out and then find no stop to finish.
            mStopPending = true;
            mFadeOutGuard.mCondition = 0;
        }
        std::this_thread::yield();
        return;
    }
    // Nothing was heard yet, or the sound fades to its end already, or this is the render thread at the end.
    if (fadeInPending)
        SetCondition(mFadeInGuard, 1);
    else if (IsGraphRunning() && mFadesEnabled && !onRenderThread && !mAtEnd)
        FadeOut();
    mStopPending = false;
    AUGraphWrapperBase::Stop();
    mBufferUnit->StopOutput();
}

void AUPlayerBase::FinishPendingStop() {
    // The render pass and CompleteStopNow can both arrive here; only the one that takes the flag
    // stops the graph.
    if (!mStopPending.exchange(false)) return;
    // The playing flag went down when the stop was asked for, and the stopped graph gives the action condition back.
    WillStopGraph();
    GraphStop();
    DidStopGraph();
    mBufferUnit->StopOutput();
}

void AUPlayerBase::CompleteStopNow() {
    const std::scoped_lock lock(ActionGuard());
    if (!mStopPending) return;
    // A sound at its end has nothing left to fade.
    if (!mAtEnd) FadeOut();
    SetCondition(mFadeOutGuard, 1);
    FinishPendingStop();
}

void AUPlayerBase::ClearPendingAction() {
    // Both fades count as done, unless another thread holds the guard at this moment.
    ReleaseCondition(mFadeInGuard);
    ReleaseCondition(mFadeOutGuard);
    AUGraphWrapperBase::ClearPendingAction();
}

// The fade is rendered here and now, for a stop that cannot wait for the render thread.
void AUPlayerBase::FadeOut() {
    const std::int64_t position = GetPosition();
    platform::SliceBuffer buffer;
    // The fade has to fit into one slice buffer, as the tail is rendered in a single call.
    AudioSlice tail = buffer.Slice(0, mFadeFrames);
    // Keeps PreRender from recording this thread as the render thread, and the tail's time events
    // from stopping the player or reaching the delegate.
    mFadingOut = true;
    (void)TimeManager().Render(tail);
    mFadingOut = false;
    // Rendering the tail moved the time on by the length of the fade; putting it back lets a later
    // start resume where the stop was asked for.
    SetTimeParameter(TimeManagerUnit::kTimeManagerParam_CurrentTime, position);
    FadeToEnd(tail, mFadeFrames);
    PlayTail(tail);
}

void AUPlayerBase::PreRender(AudioSlice& data, bool& silence) {
    if (!mFadingOut) mRenderThread = std::this_thread::get_id();
    AUGraphWrapperBase::PreRender(data, silence);
}

// Nothing may be thrown back into the render pass: a failure is its status.
Status AUPlayerBase::TimeNotificationProc(void* refCon, const AUTimeEvent& event) {
    if (!refCon) return kNoError;
    Status status = kNoError;
    const Status failure =
        CatchStatus([&] { status = static_cast<AUPlayerBase*>(refCon)->HandleTimeNotification(event); });
    // What was thrown goes before what was returned; without an exception the handler's own status
    // is the answer.
    return failure != kNoError ? failure : status;
}

Status AUPlayerBase::HandleTimeNotification(const AUTimeEvent& event) {
    if (mFadingOut) return kNoError;
    if (event.events & AUTimeEvent::kPastEnd) {
        // Set before Stop, which reads it and then leaves out the fade.
        mAtEnd = true;
        Stop();
    }
    if (event.events & AUTimeEvent::kTimeSet) PositionJumped(event);
    // The fade to the end begins in this slice.
    if (event.framesBeforeEnd &&
        *event.framesBeforeEnd - mFadeFrames < static_cast<std::int64_t>(platform::kSliceFrames)) {
        mEndFadeTime = GetEndPosition() - *event.framesBeforeEnd;
        mEndFadePending = true;
    }
    // The delegate hears an event only if its own interval or the player's mask names it.
    if (!mTimeDelegate || !(event.events & (mTimeDelegate->GetNotifyInterval() | GetTimeNotificationMask())))
        return kNoError;
    return mTimeDelegate->TimeNotify(event);
}

void AUPlayerBase::PositionJumped(const AUTimeEvent& event) {
    SyncBuffer(event.position, event.frames);
}

void AUPlayerBase::ChainPostRender(AudioSlice& slice) {
    if (slice.Frames() != 0) ProcessFades(slice);
}

void AUPlayerBase::ProcessFades(AudioSlice& slice) {
    if (!mFadesEnabled) return;
    // A fade in comes before a fade out, which then waits for a later slice. An end fade takes the
    // place of the fade out, since it leads to silence by itself.
    const bool fadeIn = mFadeInGuard.mCondition == 0;
    const bool fadeOut = !fadeIn && mFadeOutGuard.mCondition == 0 && !mEndFadePending;
    if (!fadeIn && !fadeOut && !mEndFadePending) return;
    // A slice that cannot carry the output's channels is left as it is, and the fade waits for the next.
    if (!AUBufferListUtils::FixChannelCount(slice, GetOutputFormat())) return;
    // Fades end on a multiple of four frames: a slice of 510 gives 508. A slice of 130 gives 128
    // and also shortens the fade from 256 to 128.
    const std::int64_t frames = slice.Frames() / 4 * 4;
    if (mFadeFrames > frames) SetFadeFrames(frames);
    if (fadeIn) {
        mFader.Fade(slice, slice.Frames(), 0, AUFader::kFadeIn);
        SetCondition(mFadeInGuard, 1);
    } else if (fadeOut) {
        FadeToEnd(slice, frames);
        // The frames past the rounded end, two in a slice of 510, would otherwise sound at full
        // volume after the fade.
        AudioSlice rest = slice.From(frames);
        AUBufferListUtils::SilenceBuffer(rest);
        SetCondition(mFadeOutGuard, 1);
        FinishPendingStop();
    }
    // A fade out is finished here. A very short sound can still need its end fade in the slice
    // that was just faded in.
    if (!mEndFadePending) return;
    // The end may have been moved before the noted time, which would make this negative.
    const std::int64_t remaining = std::max<std::int64_t>(GetEndPosition() - mEndFadeTime, 0) / 4 * 4;
    // The fade starts in a later slice.
    if (remaining - mFadeFrames >= slice.Frames()) return;
    FadeToEnd(slice, remaining);
    if (remaining < slice.Frames()) {
        AudioSlice rest = slice.From(remaining);
        AUBufferListUtils::SilenceBuffer(rest);
    }
    // A stop asked for during the end fade is completed along with it.
    SetCondition(mFadeOutGuard, 1);
    FinishPendingStop();
}

void AUPlayerBase::UninitializeGraph() {
    // The stop must be complete before the graph is uninitialized beneath the render pass.
    Halt();
    AUGraphWrapperBase::UninitializeGraph();
}

// A stop that the render thread has not completed by then is completed here.
void AUPlayerBase::Halt() {
    WaitBeforeHalt();
    if (IsGraphRunning()) Stop();
    // Gives the render thread its chance to fade and finish a deferred stop; CompleteStopNow then
    // does nothing unless it is still pending.
    WaitAfterHalt();
    CompleteStopNow();
}

void AUPlayerBase::WaitBeforeHalt() {
    WaitForIdleGraph();
}

void AUPlayerBase::WaitAfterHalt() {
    WaitForIdleGraph();
}

// Gives up after 50 ms, as a start does.
void AUPlayerBase::WaitForIdleGraph() {
    if (!WaitsForActions()) return;
    // A successful wait leaves the guard locked. It is unlocked only if this thread did not hold
    // it before, so that a caller's own hold survives.
    const bool heldBefore = mActionGuard.IsOwnedByCurrentThread();
    bool locked = false;
    mActionGuard.LockWhenConditionFor(0, std::chrono::milliseconds(50), locked);
    if (locked && !heldBefore) mActionGuard.Unlock();
}
