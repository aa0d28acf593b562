#pragma once

#include "Gravix/audio/graphs/AUComplexGraphBase.h"

// A graph that is heard through one bus of a parent's mixer. The parent pulls the child's output unit, so the child's
// graph is never rendered by itself: its initialising, starting and stopping go to the parent, and its render
// notices hang on its output unit.
class AUComplexGraphChildBase : public AUComplexGraphBase::Child, public virtual AUGraphWrapperBase {
public:
    explicit AUComplexGraphChildBase(const ChildInfo& info) { SetChildInfo(info); }

    std::uint32_t GetBus() const override { return mBus; }
    platform::AUBase& GetOutputUnit() override { return GetNodeUnit(GetOutputNode()); }
    // No child here waits until its parent has connected or disconnected it.
    bool WaitsForConnection() const override { return false; }
    bool IsStoppingItself() const override { return mAtEnd; }
    void DidStart() override;
    void DidCancelStop() override { DidStop(); }
    void DidStop() override;
    void DidCancelStart() override;

    AUComplexGraphBase* GetRoot() const { return mRoot; }
    virtual void SetChildInfo(const ChildInfo& info);
    // Stops the child and leaves its parent, which keeps the bus until it is given back with ReleaseInput.
    virtual void DetachFromRoot();
    // After SetChildInfo: takes the new parent's format, and plays again on the new bus when it played before.
    virtual void AttachToRoot();

    bool IsOutputRunning() const override;

protected:
    platform::AUBase& MixerUnit() const;

    void Initialize() override;
    void Uninitialize() override;
    void GraphStart() override;
    void GraphStop() override;
    // A disconnection that waits for the parent's next slice is made at once.
    void TakeOverPendingStop() override;
    // While connected, and only as long as its start stands: a child whose disconnection waits for the next slice has
    // been stopped, and must not be started again by whoever saves and restores its state meanwhile.
    bool IsRunning() const override { return mChildRunning && IsPlaying(); }
    // The notices come from DidStart and DidStop.
    void DidStartGraph() override {}
    void DidStopGraph() override {}
    void AddRenderNotify(platform::AURenderCallback proc, void* refCon) override;
    void RemoveRenderNotify(platform::AURenderCallback proc, void* refCon) override;

private:
    platform::AUBase* mMixerUnit = nullptr;
    std::uint32_t mBus = 0;
    // Null while detached.
    AUComplexGraphBase* mRoot = nullptr;
    // While the parent has it connected to its bus.
    std::atomic<bool> mChildRunning = false;
};
