#pragma once

#include "Gravix/audio/graphs/AUGraphWrapperBase.h"

class GXPlayerRoot;

// A graph that is heard through one bus of a root's mixer: its output node feeds the bus, and it plays only while it
// is attached. Starting and stopping it go through the root, whose graph renders the child's.
class AUComplexGraphChildBase : public virtual AUGraphWrapperBase {
public:
    // Takes the smallest free bus of the root; throws when there is none.
    virtual void AttachToRoot(GXPlayerRoot& root);
    // Stops the graph and gives its bus back. Returns the root it had.
    virtual GXPlayerRoot& DetachFromRoot();

protected:
    GXPlayerRoot& Root() const;
    int GetBus() const { return mBus; }

    void GraphStart() override;
    void GraphStop() override;

private:
    GXPlayerRoot* mRoot = nullptr;
    int mBus = 0;
};
