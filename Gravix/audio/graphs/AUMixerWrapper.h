#pragma once

#include "Gravix/audio/graphs/AUMixerWrapperBase.h"

// A bus of the stereo mixer. It starts in the middle at full volume, and sends nothing until it is applied.
class AUMixerWrapper : public virtual AUMixerWrapperBase {
public:
    AUMixerWrapper(platform::AUBase& mixer, std::uint32_t element);

    void ApplyPan() override;
    void ApplyVolume() override;
};
