/*
 * Sends a child's starts and stops to its parent while it has one, and to its own graph otherwise.
 * The Did callbacks set the running flag and then pass the notice on. A move to another parent
 * takes DetachFromRoot, SetChildInfo and AttachToRoot in that order: the first saves the child's
 * state and the last restores it.
 */
#include "Gravix/audio/graphs/AUComplexGraphChildBase.h"

void AUComplexGraphChildBase::DidStart() {
    mChildRunning = true;
    NotifyStarted();
}

void AUComplexGraphChildBase::DidStop() {
    mChildRunning = false;
    NotifyStopped();
}

void AUComplexGraphChildBase::DidCancelStart() {
    // A start that is called off still gives a started and a stopped notice, and leaves the flag
    // false.
    DidStart();
    DidStop();
}

void AUComplexGraphChildBase::SetChildInfo(const ChildInfo& info) {
    mMixerUnit = info.mixerUnit;
    mBus = info.bus;
    mRoot = info.root;
}

platform::AUBase& AUComplexGraphChildBase::MixerUnit() const {
    if (!mMixerUnit) throw CAException(kMissingObjectError);
    return *mMixerUnit;
}

// The parent applies what it has pending for the child at once: no slice may come to do it before the child is
// reused or freed, as when the output device is gone.
void AUComplexGraphChildBase::DetachFromRoot() {
    const std::scoped_lock lock(ActionGuard());
    if (mRoot) mRoot->ProcessPendingChildren();
    // Saved before the stop, so that PopState in AttachToRoot can start the child again. mRoot is
    // cleared last, as Stop reaches the parent through it.
    PushState();
    if (IsGraphRunning()) Stop();
    if (mRoot) mRoot->ProcessPendingChildren();
    if (IsGraphInitialized() && mRoot) mRoot->ChildUninitialized(this);
    mRoot = nullptr;
}

void AUComplexGraphChildBase::AttachToRoot() {
    const std::scoped_lock lock(ActionGuard());
    if (IsGraphInitialized() && mRoot) mRoot->ChildInitialized(this);
    // After a detach the child is stopped, so this reconnects it without a start; PopState then
    // makes the start.
    RefreshFormats();
    PopState();
}

bool AUComplexGraphChildBase::IsOutputRunning() const {
    return mRoot && mRoot->IsOutputRunning();
}

void AUComplexGraphChildBase::Initialize() {
    if (mRoot) mRoot->ChildInitialized(this);
    AUGraphWrapperBase::Initialize();
}

void AUComplexGraphChildBase::Uninitialize() {
    AUGraphWrapperBase::Uninitialize();
    if (mRoot) mRoot->ChildUninitialized(this);
}

void AUComplexGraphChildBase::GraphStart() {
    if (mRoot)
        mRoot->StartChild(this);
    else
        AUGraphWrapperBase::GraphStart();
}

void AUComplexGraphChildBase::GraphStop() {
    if (mRoot)
        mRoot->StopChild(this);
    else
        AUGraphWrapperBase::GraphStop();
}

void AUComplexGraphChildBase::TakeOverPendingStop() {
    if (mRoot) mRoot->CompletePendingStop(this);
}

void AUComplexGraphChildBase::AddRenderNotify(platform::AURenderCallback proc, void* refCon) {
    ThrowIfError(GetOutputUnit().AddRenderNotify(proc, refCon));
}

void AUComplexGraphChildBase::RemoveRenderNotify(platform::AURenderCallback proc, void* refCon) {
    ThrowIfError(GetOutputUnit().RemoveRenderNotify(proc, refCon));
}
