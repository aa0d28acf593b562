#pragma once

#include <memory>
#include <set>
#include <thread>

#include "Gravix/additions/CAConditionGuard.h"
#include "Gravix/audio/graphs/AUGraphWrapperBase.h"
#include "Gravix/audio/graphs/AUUnitWrapper.h"

class AUComplexGraphBase;

// What joins a child to its parent: the parent's mixer, the child's bus on it, and the parent.
struct ChildInfo {
    platform::AUBase* mixerUnit = nullptr;
    std::uint32_t bus = 0;
    AUComplexGraphBase* root = nullptr;
};

// A graph whose mixer plays other graphs. Each child's output unit is wired straight into one input bus of the mixer,
// outside the parent's own connections, so children come and go without the parent's graph being rebuilt: the parent
// hands out buses, notes which children are to start or stop, and makes or breaks their connections on its render
// thread just before the next slice.
class AUComplexGraphBase : public virtual AUGraphWrapperBase {
public:
    // How a parent talks to a child.
    class Child {
    public:
        Child() = default;
        Child(const Child&) = delete;
        Child& operator=(const Child&) = delete;
        virtual ~Child() = default;

        virtual std::uint32_t GetBus() const = 0;
        // What the parent's mixer pulls.
        virtual platform::AUBase& GetOutputUnit() = 0;
        // Whether its start or stop is to be confirmed before the call returns.
        virtual bool WaitsForConnection() const = 0;
        // It stops because its material came to an end.
        virtual bool IsStoppingItself() const = 0;
        // Connected to its bus, or disconnected.
        virtual void DidStart() = 0;
        virtual void DidStop() = 0;
        // A start that met a pending stop, or a stop that met a pending start.
        virtual void DidCancelStop() = 0;
        virtual void DidCancelStart() = 0;
    };

    AUComplexGraphBase();
    ~AUComplexGraphBase() override;

    // The mixer, the smallest free bus, which no one else is then given, and this parent. Throws -10877 when every
    // bus is held. Only one thread allocates inputs of a parent.
    ChildInfo AllocateInput();
    std::uint32_t GetFreeBus();
    void ReleaseInput(Child* child);
    // Whether any bus is held, by a child that plays or not.
    bool HasChildren();
    bool HasFreeInput();
    bool HasPlayingChildren() const { return mPlayingChildren != 0; }

    // The connection is made or broken before the next slice; the parent starts with its first child, and asks for
    // its stop once no child plays.
    void StartChild(Child* child);
    void StopChild(Child* child);
    // Disconnects a child whose stop waits for the next slice now, and tells it. The caller holds the output lock.
    void CompletePendingStop(Child* child);
    // The first child that is initialized initializes the parent, which stays so.
    void ChildInitialized(Child* child);
    void ChildUninitialized(Child* child);

    // Stops first, then starts, so that a bus given up and given out again in one slice goes to its new child.
    void ProcessPendingChildren();
    void ConnectChild(Child* child);
    void DisconnectChild(Child* child);

    void ClearPendingAction() override;

    // A new format on the mixer's output makes the parent read its formats and make its connections anew.
    static void MixerFormatListener(void* refCon, platform::AUBase& unit, platform::AudioUnitPropertyID id,
                                    platform::AudioUnitScope scope, platform::AudioUnitElement element);

protected:
    virtual std::unique_ptr<AUUnitWrapper> CreateMixer();
    virtual AUNode GetMixerNode() const = 0;

    void DidOpenGraph() override;
    void WillCloseGraph() override;
    void WillStartGraph() override;
    std::uint32_t GetRenderNotifyMask() const override;
    void PreRender(platform::AudioSlice& data, bool& silence) override;

private:
    bool IsRenderThread() const { return mRenderThread.load() == std::this_thread::get_id(); }
    void SetChildConnection(Child* child, platform::AUBase* source);

    std::set<std::uint32_t> mFreeBuses;
    std::uint32_t mInputCount;
    std::atomic<std::uint32_t> mPlayingChildren = 0;
    std::uint32_t mInitializedChildren = 0;
    CAGuard mInputsGuard{"AUComplexGraphBase::mInputsGuard"};
    CAGuard mCommonGuard{"AUComplexGraphBase::mCommonGuard"};
    // Its condition is 0 while changes wait to be applied, 1 once they have been.
    CAConditionGuard mConnectionGuard{"AUComplexGraphBase::mConnectionGuard", 0};
    std::set<Child*> mPendingStarts;
    std::set<Child*> mPendingStops;
    // Those whose bus is connected now. A start can cancel a pending stop and leave its child connected, so a stop
    // that then cancels that start must still disconnect it.
    std::set<Child*> mConnectedChildren;
    // While the graph is open.
    std::unique_ptr<AUUnitWrapper> mMixer;
    // The thread of the pre-render notices since the last start; none until the first.
    std::atomic<std::thread::id> mRenderThread;
};
