#include "Gravix/audio/graphs/AUComplexGraphBase.h"

#include <array>
#include <numeric>

#include "Gravix/audio/foundation/AUBufferListUtils.h"

namespace {

constexpr std::uint32_t kInitialBusCount = 64;

const std::array<std::uint32_t, kInitialBusCount> sBusNumbers = [] {
    std::array<std::uint32_t, kInitialBusCount> numbers{};
    std::iota(numbers.begin(), numbers.end(), 0U);
    return numbers;
}();

// Takes the guard unless this thread holds it, and gives back only what it took.
class ConnectionLock {
public:
    explicit ConnectionLock(CAConditionGuard& guard) : mGuard(guard), mTook(guard.Lock()) {}
    ConnectionLock(const ConnectionLock&) = delete;
    ConnectionLock& operator=(const ConnectionLock&) = delete;
    ~ConnectionLock() { Release(0); }

    // Before a notice to a child, which must not be made under the guard.
    void Release(std::uint32_t condition) {
        if (!mTook) return;
        mTook = false;
        mGuard.UnlockWithCondition(condition);
    }
    void Relock() { mTook = mGuard.Lock(); }

private:
    CAConditionGuard& mGuard;
    bool mTook;
};

}  // namespace

AUComplexGraphBase::AUComplexGraphBase()
    : mFreeBuses(sBusNumbers.begin(), sBusNumbers.end()), mInputCount(kInitialBusCount) {}

AUComplexGraphBase::~AUComplexGraphBase() = default;

std::unique_ptr<AUUnitWrapper> AUComplexGraphBase::CreateMixer() {
    return std::make_unique<AUUnitWrapper>(GetNodeUnit(GetMixerNode()));
}

void AUComplexGraphBase::DidOpenGraph() {
    if (!mMixer) mMixer = CreateMixer();
    AUGraphWrapperBase::DidOpenGraph();
    std::uint32_t inputCount = 0;
    mMixer->GetProperty(platform::kAudioUnitProperty_ElementCount, platform::kAudioUnitScopeInput, 0, &inputCount,
                        nullptr);
    const CAGuard::Locker locker(mInputsGuard);
    mInputCount = inputCount;
    std::uint32_t counter = kInitialBusCount;
    for (; mInputCount > counter; ++counter) mFreeBuses.insert(counter);
    while (mInputCount < counter) mFreeBuses.erase(--counter);
    mMixer->AddPropertyListener(platform::kAudioUnitProperty_StreamFormat, MixerFormatListener, this);
}

void AUComplexGraphBase::WillCloseGraph() {
    if (mMixer) mMixer->RemovePropertyListener(platform::kAudioUnitProperty_StreamFormat, MixerFormatListener, this);
    mMixer.reset();
    AUGraphWrapperBase::WillCloseGraph();
}

void AUComplexGraphBase::WillStartGraph() {
    AUGraphWrapperBase::WillStartGraph();
    mRenderThread = std::thread::id();
}

std::uint32_t AUComplexGraphBase::GetRenderNotifyMask() const {
    return AUGraphWrapperBase::GetRenderNotifyMask() | platform::kAudioUnitRenderActionPreRender;
}

ChildInfo AUComplexGraphBase::AllocateInput() {
    const std::uint32_t bus = GetFreeBus();
    const CAGuard::Locker locker(mInputsGuard);
    mFreeBuses.erase(bus);
    return {&GetNodeUnit(GetMixerNode()), bus, this};
}

std::uint32_t AUComplexGraphBase::GetFreeBus() {
    const CAGuard::Locker locker(mInputsGuard);
    if (mFreeBuses.empty()) throw CAException(platform::kAudioInvalidElement);
    return *mFreeBuses.begin();
}

void AUComplexGraphBase::ReleaseInput(Child* child) {
    const CAGuard::Locker locker(mInputsGuard);
    mFreeBuses.insert(child->GetBus());
}

bool AUComplexGraphBase::HasChildren() {
    const CAGuard::Locker locker(mInputsGuard);
    return mFreeBuses.size() != mInputCount;
}

bool AUComplexGraphBase::HasFreeInput() {
    const CAGuard::Locker locker(mInputsGuard);
    return !mFreeBuses.empty();
}

// The cancel notices are made once the guard is given back, as a child takes its own action guard for them, which
// it holds while it starts and stops. Whoever starts or stops a child holds the output lock, under which slices are
// rendered, so no slice applies the pending changes before the notice is made.
void AUComplexGraphBase::StartChild(Child* child) {
    bool stopCancelled = false;
    {
        ConnectionLock lock(mConnectionGuard);
        mPendingStarts.insert(child);
        stopCancelled = mPendingStops.erase(child) != 0;
        ++mPlayingChildren;
    }
    if (stopCancelled) child->DidCancelStop();
    if (!IsGraphRunning()) Start();
    // Nothing here waits for a slice: a child that wants its connection confirmed gets it at once when no slice
    // will come to confirm it, or when it asks from the render thread itself.
    if (child->WaitsForConnection() && (!WaitsForActions() || IsRenderThread())) ProcessPendingChildren();
}

void AUComplexGraphBase::StopChild(Child* child) {
    bool startCancelled = false;
    {
        ConnectionLock lock(mConnectionGuard);
        --mPlayingChildren;
        // One that was never connected is told it started and stopped, at once.
        startCancelled = mPendingStarts.erase(child) != 0 && !mConnectedChildren.contains(child);
        if (!startCancelled) mPendingStops.insert(child);
    }
    if (startCancelled) {
        child->DidCancelStart();
        return;
    }
    if ((IsRenderThread() && child->IsStoppingItself()) || !WaitsForActions()) ProcessPendingChildren();
}

// The parent itself keeps running: the child is about to start again.
void AUComplexGraphBase::CompletePendingStop(Child* child) {
    {
        ConnectionLock lock(mConnectionGuard);
        if (!mPendingStops.contains(child)) return;
        DisconnectChild(child);
        mPendingStops.erase(child);
    }
    child->DidStop();
}

void AUComplexGraphBase::ProcessPendingChildren() {
    ConnectionLock lock(mConnectionGuard);
    // A child that fails stays in its set, and the guard is given back.
    while (!mPendingStops.empty()) {
        Child* child = *mPendingStops.begin();
        DisconnectChild(child);
        mPendingStops.erase(mPendingStops.begin());
        lock.Release(0);
        child->DidStop();
        lock.Relock();
    }
    while (!mPendingStarts.empty()) {
        Child* child = *mPendingStarts.begin();
        ConnectChild(child);
        mPendingStarts.erase(mPendingStarts.begin());
        lock.Release(0);
        child->DidStart();
        lock.Relock();
    }
    lock.Release(1);
    if (IsPlaying() && mPlayingChildren == 0) Stop();
}

void AUComplexGraphBase::ConnectChild(Child* child) {
    if (!child) throw CAException(kMissingObjectError);
    SetChildConnection(child, &child->GetOutputUnit());
    const CAGuard::Locker locker(mConnectionGuard);
    mConnectedChildren.insert(child);
}

void AUComplexGraphBase::DisconnectChild(Child* child) {
    if (!child) throw CAException(kMissingObjectError);
    SetChildConnection(child, nullptr);
    const CAGuard::Locker locker(mConnectionGuard);
    mConnectedChildren.erase(child);
}

void AUComplexGraphBase::SetChildConnection(Child* child, platform::AUBase* source) {
    if (!mMixer) throw CAException(kMissingObjectError);
    const platform::AudioUnitConnection connection{source, 0, child->GetBus()};
    mMixer->SetProperty(platform::kAudioUnitProperty_MakeConnection, platform::kAudioUnitScopeInput, child->GetBus(),
                        &connection, sizeof connection);
}

void AUComplexGraphBase::ChildInitialized(Child* /*child*/) {
    const CAGuard::Locker locker(mCommonGuard);
    ++mInitializedChildren;
    if (!IsGraphInitialized()) InitializeGraph();
}

void AUComplexGraphBase::ChildUninitialized(Child* /*child*/) {
    const CAGuard::Locker locker(mCommonGuard);
    --mInitializedChildren;
}

void AUComplexGraphBase::PreRender(platform::AudioSlice& data, bool& silence) {
    if (mRenderThread.load() == std::thread::id()) mRenderThread = std::this_thread::get_id();
    AUGraphWrapperBase::PreRender(data, silence);
    ProcessPendingChildren();
    if (mPlayingChildren != 0) return;
    AUBufferListUtils::SilenceBuffer(data);
    silence = true;
}

void AUComplexGraphBase::MixerFormatListener(void* refCon, platform::AUBase& /*unit*/,
                                             platform::AudioUnitPropertyID /*id*/, platform::AudioUnitScope scope,
                                             platform::AudioUnitElement /*element*/) {
    if (scope != platform::kAudioUnitScopeOutput || !refCon) return;
    // Nothing may be thrown back into the unit that tells.
    (void)CatchStatus([refCon] { static_cast<AUComplexGraphBase*>(refCon)->RefreshFormats(); });
}

// Waiters go on: with no slice counted on any more, starts and stops apply themselves.
void AUComplexGraphBase::ClearPendingAction() {
    bool took = false;
    if (mConnectionGuard.Try(took)) {
        if (took)
            mConnectionGuard.UnlockWithCondition(1);
        else
            mConnectionGuard.mCondition = 1;
    }
    AUGraphWrapperBase::ClearPendingAction();
}
