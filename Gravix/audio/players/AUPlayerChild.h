#pragma once

#include "Gravix/audio/graphs/AUComplexGraphChildBase.h"
#include "Gravix/audio/players/AUPlayerBase.h"

// A player heard through a bus of a root's mixer: the root pulls the chain's output, the time manager.
class AUPlayerChild : public AUPlayerBase, public AUComplexGraphChildBase {
public:
    explicit AUPlayerChild(const ChildInfo& info) : AUComplexGraphChildBase(info) {}

protected:
    AUNode GetOutputNode() const override { return GetChainOutputNode(); }
    void PlayTail(const platform::AudioSlice& tail) override;
};
