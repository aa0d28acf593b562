#pragma once

#include "Gravix/audio/graphs/AUMixerWrapperBase.h"
#include "Gravix/audio/players/AUPlayerBase.h"

class GXPlayerRoot;

// A player that is heard through a bus of a root's mixer. It plays only while it is attached.
class AUMixedPlayer : public AUPlayerBase {
public:
    // The bus begins at full volume, in the middle.
    virtual void AttachToRoot(GXPlayerRoot& root);
    // Stops the player and gives its bus back. Returns the root it had.
    GXPlayerRoot& DetachFromRoot();

    void SetVolume(float volume) override;
    float GetVolume() const override;
    // In the chain when the pan unit is in it, else on the bus.
    void SetPan(float pan) override;
    void SetBusPan(float pan);

protected:
    AUNode GetOutputNode() const override { return GetChainOutputNode(); }
    void GraphStart() override;
    void GraphStop() override;
    void PlayTail(const platform::AudioSlice& tail) override;

private:
    GXPlayerRoot& Root() const;
    AUMixerWrapperBase& MixerInput() const;

    GXPlayerRoot* mRoot = nullptr;
    int mBus = 0;
    // The player's bus on the root's mixer, while it has one.
    std::unique_ptr<AUMixerWrapperBase> mMixerInput;
};
