#pragma once

#include "Gravix/audio/graphs/AUMixerWrapperBase.h"
#include "Gravix/audio/players/AUPlayerChild.h"

// A player child that sets its volume, and its pan while the chain has no pan unit, on its own bus of the root's
// mixer.
class AUMixedPlayer : public AUPlayerChild {
public:
    explicit AUMixedPlayer(const ChildInfo& info) : AUPlayerChild(info) {}

    // The bus begins at full volume, in the middle.
    void AttachToRoot() override;
    void DetachFromRoot() override;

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
    void DidOpenGraph() override;
    void WillCloseGraph() override;

private:
    AUMixerWrapperBase& MixerInput() const;
    // The bus still has the settings of the sound that used it last, so a new wrapper sends its own.
    void MakeMixerInput();

    // The player's bus on the root's mixer, while it has one.
    std::unique_ptr<AUMixerWrapperBase> mMixerInput;
};
