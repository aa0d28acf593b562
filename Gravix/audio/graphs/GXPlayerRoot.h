#pragma once

#include "Gravix/audio/graphs/AUPlayerRoot.h"

// The engine's root for plain and pseudo-spatial sound: its players mix through the stereo mixer.
class GXPlayerRoot final : public AUMixedPlayerRoot {
public:
    ~GXPlayerRoot() override;

protected:
    void GetMixerUnitDescription(platform::ComponentDescription& out) const override;
};
