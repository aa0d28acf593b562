#include "Gravix/audio/graphs/AUComplexGraphChildBase.h"

#include <utility>

#include "Gravix/audio/graphs/GXPlayerRoot.h"

GXPlayerRoot& AUComplexGraphChildBase::Root() const {
    if (!mRoot) throw CAException(kMissingObjectError);
    return *mRoot;
}

void AUComplexGraphChildBase::AttachToRoot(GXPlayerRoot& root) {
    mBus = root.AllocateInput();
    mRoot = &root;
}

GXPlayerRoot& AUComplexGraphChildBase::DetachFromRoot() {
    Stop();
    Root().ReleaseInput(mBus);
    return *std::exchange(mRoot, nullptr);
}

// The child only counts as running: the root pulls its output node.
void AUComplexGraphChildBase::GraphStart() {
    AUGraphWrapperBase::GraphStart();
    Root().StartChild(mBus, GetNodeUnit(GetOutputNode()));
}

void AUComplexGraphChildBase::GraphStop() {
    Root().StopChild(mBus);
    AUGraphWrapperBase::GraphStop();
}
