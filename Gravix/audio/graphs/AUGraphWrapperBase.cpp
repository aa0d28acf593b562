/*
 * Takes a graph through its states and back, calling the hooks of derived classes around each
 * step. Starts and stops hold the output lock first and then mActionGuard, whose condition tells
 * whether an action still waits to be confirmed. mPlaying records that a start stands, while the
 * virtual IsRunning says what really runs. Notices clear the pending action before they reach the
 * delegate. Render notifications come in through a static callback and go to the pre-render or
 * post-render hook.
 */
#include "Gravix/audio/graphs/AUGraphWrapperBase.h"

#include <set>

#include "platform/audio/Speaker.h"

std::recursive_mutex& AUGraphWrapperBase::ActionGuard() {
    return platform::OutputLock();
}

void AUGraphWrapperBase::DisposeOwnedGraph() {
    // A graph given to the constructor stays with its owner. Clearing the pointer afterwards makes
    // a second call harmless and lets the next OpenGraph make a new graph.
    if (!mOwnsGraph || !mGraph) return;
    DisposeGraph(mGraph);
    mGraph = nullptr;
}

void AUGraphWrapperBase::OpenGraph() {
    if (IsOpen()) return;
    if (mOwnsGraph && !mGraph) mGraph = NewGraph();
    // When a hook, a node or the opening throws, a graph of the wrapper's own is disposed of, so
    // the next OpenGraph begins afresh.
    ScopeExit undo([this] { DisposeOwnedGraph(); });
    WillOpenGraph();
    std::vector<platform::ComponentDescription> descriptions;
    GetNodeDescriptions(descriptions);
    for (const platform::ComponentDescription& description : descriptions) NewNode(description);
    Open();
    DidOpenGraph();
    // Set before the callback is added, as the callback filters its passes with it.
    mNotifyMask = GetRenderNotifyMask();
    if (mNotifyMask) AddRenderNotifier(GraphRenderCallback, this);
    undo.Dismiss();
}

void AUGraphWrapperBase::CloseGraph() {
    if (!IsOpen()) return;
    // The states are left in the reverse order of entering them: stopped, uninitialized, closed,
    // and only then is the graph disposed of.
    if (IsGraphRunning()) Stop();
    if (IsGraphInitialized()) UninitializeGraph();
    RemoveRenderNotifier(GraphRenderCallback, this);
    WillCloseGraph();
    Close();
    DisposeOwnedGraph();
}

void AUGraphWrapperBase::InitializeGraph() {
    if (IsGraphInitialized()) return;
    OpenGraph();
    WillInitializeGraph();
    Initialize();
    DidInitializeGraph();
    // The formats are asked before the connections are made, the same order as in RefreshFormats.
    GetStreamFormats(mInputFormat, mOutputFormat);
    BuildConnections();
}

void AUGraphWrapperBase::UninitializeGraph() {
    WillUninitializeGraph();
    Uninitialize();
    DidUninitializeGraph();
    TearDownConnections();
}

void AUGraphWrapperBase::BuildConnections() {
    // For a chain 1 to 2 to 3 with 3 as output, the passes are {3}, {2} and {1}. Connection 0
    // feeds 3, connection 1 feeds 2, and node 1 has no source, so the next set is empty and the
    // loop ends. Being a set, it visits a node that feeds two inputs of one pass once in the next.
    std::set<AUNode> current{GetOutputNode()};
    std::uint32_t index = 0;
    while (!current.empty()) {
        std::set<AUNode> next;
        for (const AUNode node : current)
            for (std::uint32_t input = 0; input < GetInputCount(node); ++input) {
                AUNode source = 0;
                std::uint32_t sourceOutput = 0;
                // An input without a source is skipped and does not count, so index stays the
                // number of connections made.
                if (!GetInputSource(source, sourceOutput, node, input, index)) continue;
                ConnectNodes(source, sourceOutput, node, input);
                next.insert(source);
                ++index;
            }
        current = std::move(next);
    }
    UpdateGraph();
    mConnected = true;
}

void AUGraphWrapperBase::TearDownConnections() {
    ClearConnections();
    UpdateGraph();
    mConnected = false;
}

void AUGraphWrapperBase::RefreshFormats() {
    const bool running = IsGraphRunning();
    if (running) Stop();
    // Kept in a local, as TearDownConnections clears the member. A graph that was not connected
    // only gets its formats read.
    const bool connected = mConnected;
    if (connected) TearDownConnections();
    GetStreamFormats(mInputFormat, mOutputFormat);
    if (connected) BuildConnections();
    if (running) Start();
}

void AUGraphWrapperBase::FindConnection(AUNode dest, std::uint32_t destInput, AUNode* outSource,
                                        std::uint32_t* outSourceOutput) {
    for (std::uint32_t index = 0; index < GetNumberOfConnections(); ++index) {
        AUNode source = 0;
        std::uint32_t sourceOutput = 0;
        AUNode connectedDest = 0;
        std::uint32_t connectedInput = 0;
        GetConnectionInfo(index, &source, &sourceOutput, &connectedDest, &connectedInput);
        if (connectedDest != dest || connectedInput != destInput) continue;
        if (outSource) *outSource = source;
        if (outSourceOutput) *outSourceOutput = sourceOutput;
        return;
    }
}

void AUGraphWrapperBase::ResetUnits() {
    for (std::uint32_t index = 0; index < GetNodeCount(); ++index) GetNodeUnit(GetIndNode(index)).Reset();
}

void AUGraphWrapperBase::PushState() {
    mStateStack.push_back({IsOpen(), IsGraphInitialized(), IsGraphRunning()});
}

// Each step compares with the state as it was before the first, so a graph closed on the way is not initialized or
// started again.
void AUGraphWrapperBase::PopState() {
    // Without a saved state nothing changes. States are restored last in, first out, so nested
    // saves must be paired with their restores.
    if (mStateStack.empty()) return;
    const GraphState state = mStateStack.back();
    mStateStack.pop_back();
    const GraphState now{IsOpen(), IsGraphInitialized(), IsGraphRunning()};
    if (state.open != now.open) {
        if (!state.open) {
            CloseGraph();
            return;
        }
        OpenGraph();
    }
    if (state.initialized != now.initialized) {
        if (!state.initialized) {
            UninitializeGraph();
            return;
        }
        InitializeGraph();
    }
    // A graph saved as open, initialized and running that was merely stopped since differs in the
    // last value alone, so both steps above are skipped and it is started.
    if (state.running == now.running) return;
    if (state.running)
        Start();
    else
        Stop();
}

void AUGraphWrapperBase::Start() {
    const std::scoped_lock lock(ActionGuard());
    // Comes before the test of mPlaying, so a start also opens and initializes a closed graph.
    InitializeGraph();
    if (mPlaying) return;
    // No render pass can confirm anything while this thread holds the action guard, so the wait below is only a bound
    // for what could not be taken over.
    TakeOverPendingStop();
    // A start that waited in vain goes on without the guard.
    const bool heldBefore = mActionGuard.IsOwnedByCurrentThread();
    bool locked = false;
    mActionGuard.LockWhenConditionFor(0, std::chrono::milliseconds(50), locked);
    const ScopeExit release([this, took = locked && !heldBefore] {
        // Unlocks only what this call locked: a guard the thread held before stays held, and after
        // a wait that timed out there is nothing to release.
        if (took) mActionGuard.Unlock();
    });
    mPlaying = true;
    // A start that throws must not leave mPlaying set, or the next Start would return at once.
    ScopeExit undo([this] { mPlaying = false; });
    WillStartGraph();
    if (IsOutputRunning() || !mActionGuard.IsOwnedByCurrentThread()) {
        GraphStart();
    } else {
        // The render thread that a stopped output starts may need the guard.
        mActionGuard.Unlock();
        // Locks again at the end of this block, also when GraphStart throws, so the guard is held
        // when the outer release gives it up.
        const ScopeExit relock([this] { mActionGuard.Lock(); });
        GraphStart();
    }
    DidStartGraph();
    undo.Dismiss();
}

void AUGraphWrapperBase::Stop() {
    const std::scoped_lock lock(ActionGuard());
    const CAGuard::Locker guard(mActionGuard);
    // The exchange lets one stop through for each start; a further stop sends no notice.
    if (!mPlaying.exchange(false)) return;
    // When the stop throws, the graph counts as playing again and Stop can be repeated.
    ScopeExit undo([this] { mPlaying = true; });
    WillStopGraph();
    GraphStop();
    DidStopGraph();
    undo.Dismiss();
}

void AUGraphWrapperBase::SetWaitsForActions(bool wait) {
    // The exchange returns the old value, so setting the same value twice does nothing.
    if (mWaitsForActions.exchange(wait) == wait) return;
    if (!wait) ClearPendingAction();
}

void AUGraphWrapperBase::ClearPendingAction() {
    bool tookGuard = false;
    // Another thread has the guard, so the pending action is left as it is and this call does not
    // block.
    if (!mActionGuard.Try(tookGuard)) return;
    if (tookGuard) {
        mActionGuard.UnlockWithCondition(0);
        return;
    }
    // This thread held the guard already and keeps it. The condition is set directly, and the
    // woken waiters go on once the guard is released.
    mActionGuard.mCondition = 0;
    mActionGuard.NotifyAll();
}

// Whoever waits for the action to be confirmed may go on.
void AUGraphWrapperBase::ResetPendingAction() {
    // Unlike ClearPendingAction, this waits for the guard when another thread has it.
    if (mActionGuard.Lock()) {
        mActionGuard.UnlockWithCondition(0);
        return;
    }
    if (mActionGuard.mCondition.exchange(0) != 0) mActionGuard.NotifyAll();
}

void AUGraphWrapperBase::WillStartGraph() {
    if (!mRewindPending) return;
    mAtEnd = false;
    RewindAfterEnd();
    // Cleared only after the rewind, so one that throws is tried again at the next start.
    mRewindPending = false;
}

void AUGraphWrapperBase::NotifyStarted() {
    ResetPendingAction();
    if (mDelegate) mDelegate->GraphStarted(*this);
}

void AUGraphWrapperBase::NotifyStopped() {
    ResetPendingAction();
    // mAtEnd stays set until the next start, which rewinds and clears it; the delegate is told of
    // an early stop only when it is false.
    if (mAtEnd) mRewindPending = true;
    if (mDelegate) mDelegate->GraphStopped(*this, !mAtEnd);
}

platform::Status AUGraphWrapperBase::GraphRenderCallback(void* refCon,
                                                         platform::AudioUnitRenderActionFlags* ioActionFlags,
                                                         platform::AudioSlice& data) {
    if (!refCon) return kMissingObjectError;
    return static_cast<AUGraphWrapperBase*>(refCon)->HandleRenderNotification(ioActionFlags, data);
}

platform::Status AUGraphWrapperBase::HandleRenderNotification(platform::AudioUnitRenderActionFlags* ioActionFlags,
                                                              platform::AudioSlice& data) {
    // A slice already marked silent reaches no hook.
    if (*ioActionFlags & platform::kAudioUnitRenderActionOutputIsSilence) return platform::kNoError;
    // With a mask for post-render alone, a pre-render pass leaves 0 here and calls neither hook.
    const std::uint32_t flags = *ioActionFlags & mNotifyMask;
    bool silence = false;
    const platform::Status status = CatchStatus([&] {
        if (flags & platform::kAudioUnitRenderActionPreRender)
            PreRender(data, silence);
        else if (flags & platform::kAudioUnitRenderActionPostRender)
            PostRender(data, silence);
    });
    if (silence) *ioActionFlags |= platform::kAudioUnitRenderActionOutputIsSilence;
    return status;
}
