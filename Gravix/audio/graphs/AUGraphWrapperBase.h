#pragma once

#include <vector>

#include "Gravix/BasicTypes.h"
#include "Gravix/additions/CAConditionGuard.h"
#include "Gravix/additions/CAException.h"
#include "Gravix/audio/graphs/AUGraphImpl.h"

class AUGraphWrapperBase;

// Told when a graph has started or stopped.
class AUGraphDelegate {
public:
    virtual ~AUGraphDelegate() = default;
    virtual void GraphStarted(AUGraphWrapperBase& graph) = 0;
    // Early unless the graph's material had come to its end.
    virtual void GraphStopped(AUGraphWrapperBase& graph, bool stoppedEarly) = 0;
};

// A graph built from a description, and its life: closed, open (the units exist), initialized (they are connected),
// running. Derived classes describe the graph and hook into the transitions. Failures are thrown as CAException.
class AUGraphWrapperBase : protected AUGraphImpl {
public:
    AUGraphWrapperBase() = default;
    // Owners close the graph first.
    ~AUGraphWrapperBase() override = default;

    // Each does nothing when the graph is in that state already; initializing opens first.
    void OpenGraph();
    void CloseGraph();
    virtual void InitializeGraph();
    virtual void UninitializeGraph();
    virtual bool IsGraphInitialized() const { return IsInitialized(); }
    virtual void Start();
    virtual void Stop();
    virtual bool IsGraphRunning() const { return IsRunning(); }
    virtual bool IsOutputRunning() const { return IsRunning(); }
    using AUGraphImpl::IsOpen;

    bool IsPlaying() const { return mPlaying; }
    void SetPlaying(bool playing) { mPlaying = playing; }
    void ResetUnits();

    // Save the graph's state, and go back to the last one saved, around a change that must close or stop it.
    void PushState();
    void PopState();

    // Not owned; null by default.
    void SetDelegate(AUGraphDelegate* delegate) { mDelegate = delegate; }

    // While false, nothing waits for a start or a stop to be confirmed by a render pass; switching it off lets the
    // waiters go at once. For when the output device is gone.
    void SetWaitsForActions(bool wait);
    bool WaitsForActions() const { return mWaitsForActions; }
    // Without waiting: when the action guard is free or this thread's, no action is pending any more.
    virtual void ClearPendingAction();

    // The format of what goes into the graph, and of what comes out.
    const platform::AudioFormat& GetInputFormat() const { return mInputFormat; }
    const platform::AudioFormat& GetOutputFormat() const { return mOutputFormat; }

    // Keeps starts, stops and changes of the graph apart from each other and from rendering.
    virtual std::recursive_mutex& ActionGuard();

protected:
    // The nodes are numbered in the order of the descriptions.
    virtual void GetNodeDescriptions(std::vector<platform::ComponentDescription>& /*out*/) const {}
    virtual AUNode GetOutputNode() const = 0;
    virtual std::uint32_t GetInputCount(AUNode /*node*/) const { return 1; }
    // Which node's output feeds that input; the connection index counts the connections made so far.
    virtual bool GetInputSource(AUNode& /*outSource*/, std::uint32_t& /*outSourceOutput*/, AUNode /*dest*/,
                                std::uint32_t /*destInput*/, std::uint32_t /*connectionIndex*/) const {
        return false;
    }
    virtual void GetStreamFormats(platform::AudioFormat& /*input*/, platform::AudioFormat& /*output*/) {}

    virtual void WillOpenGraph() {}
    virtual void DidOpenGraph() {}
    virtual void WillCloseGraph() {}
    virtual void WillInitializeGraph() {}
    virtual void DidInitializeGraph() {}
    virtual void WillUninitializeGraph() {}
    virtual void DidUninitializeGraph() {}
    // A start after the end rewinds first.
    virtual void WillStartGraph();
    virtual void DidStartGraph() { NotifyStarted(); }
    virtual void WillStopGraph() {}
    virtual void DidStopGraph() { NotifyStopped(); }
    virtual void NotifyStarted();
    virtual void NotifyStopped();
    // Before a start waits for the last action to be confirmed: a stop of its own that still waits for a render pass
    // is completed here, on the calling thread, which holds the action guard, so that no pass is under way.
    virtual void TakeOverPendingStop() {}
    virtual void RewindAfterEnd() {}

    // On the render thread, for the passes of GetRenderNotifyMask, which is asked when the graph opens. A hook may
    // say that its output is silence.
    virtual std::uint32_t GetRenderNotifyMask() const { return 0; }
    virtual void PreRender(platform::AudioSlice& /*data*/, bool& /*silence*/) {}
    virtual void PostRender(platform::AudioSlice& /*data*/, bool& /*silence*/) {}

    // From the output node upstream, a pass at a time; a description must not make a cycle.
    void BuildConnections();
    void TearDownConnections();
    // After a unit's format changed: stops and disconnects the graph for as long as the formats are asked again.
    void RefreshFormats();
    void ConnectNodes(AUNode source, std::uint32_t sourceOutput, AUNode dest, std::uint32_t destInput) {
        ConnectNodeInput(source, sourceOutput, dest, destInput);
    }
    void DisconnectInput(AUNode dest, std::uint32_t destInput) { DisconnectNodeInput(dest, destInput); }
    AUNode GetNodeAt(std::uint32_t index) { return GetIndNode(index); }
    void UpdateGraph() { Update(nullptr); }
    // Leaves the out-values alone when the input is not connected.
    void FindConnection(AUNode dest, std::uint32_t destInput, AUNode* outSource, std::uint32_t* outSourceOutput);

    // Throws -114 for a node without a unit of that kind.
    template <typename Unit = platform::AUBase>
    Unit& GetNodeUnit(AUNode node) {
        platform::AUBase* unit = nullptr;
        GetNodeInfo(node, nullptr, &unit);
        auto* typed = dynamic_cast<Unit*>(unit);
        if (!typed) throw CAException(kMissingObjectError);
        return *typed;
    }

    // Set by the players when playback reached the end of its material; the stop that follows makes the next start
    // rewind.
    std::atomic<bool> mAtEnd = false;
    std::atomic<bool> mRewindPending = false;
    // Its condition is 0 while no start or stop waits for a render pass to confirm it. A start waits for that at most
    // 50 ms.
    CAConditionGuard mActionGuard{"AUGraphWrapperBase::mActionGuard", 0};

    // The graph's render notification; the wrapper is its refCon.
    [[nodiscard]] static platform::Status GraphRenderCallback(void* refCon,
                                                              platform::AudioUnitRenderActionFlags* ioActionFlags,
                                                              platform::AudioSlice& data);

private:
    struct GraphState {
        bool open = false;
        bool initialized = false;
        bool running = false;
    };

    [[nodiscard]] platform::Status HandleRenderNotification(platform::AudioUnitRenderActionFlags* ioActionFlags,
                                                            platform::AudioSlice& data);
    void DisposeOwnedGraph();
    void ResetPendingAction();

    AUGraphDelegate* mDelegate = nullptr;
    bool mConnected = false;
    std::uint32_t mNotifyMask = 0;
    std::vector<GraphState> mStateStack;
    platform::AudioFormat mInputFormat;
    platform::AudioFormat mOutputFormat;
    // The output device's notices change it on the audio layer's thread.
    std::atomic<bool> mWaitsForActions = true;
    std::atomic<bool> mPlaying = false;
};
