#pragma once

#include "Gravix/audio/graphs/AUMixerWrapperBase.h"
#include "Gravix/audio/players/AUPlayerChild.h"

// A player child that sets its volume, and its pan while the chain has no pan unit, on its own bus of the root's
// mixer.
class AUMixedPlayer : public AUPlayerChild {
public:
    // The bus begins at full volume, in the middle.
    void AttachToRoot(GXPlayerRoot& root) override;
    GXPlayerRoot& DetachFromRoot() override;

    // Setting the present value again leaves the mixer alone.
    void SetVolume(float volume) override;
    float GetVolume() const override;
    // In the chain when the pan unit is in it, else on the bus.
    void SetPan(float pan) override;
    float GetPan() const override;
    void SetBusPan(float pan);

protected:
    // The wrapper of the player's bus.
    virtual std::unique_ptr<AUMixerWrapperBase> CreateMixerInput();

private:
    AUMixerWrapperBase& MixerInput() const;

    // The player's bus on the root's mixer, while it has one.
    std::unique_ptr<AUMixerWrapperBase> mMixerInput;
};
