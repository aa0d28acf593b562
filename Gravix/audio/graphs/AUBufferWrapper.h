#pragma once

#include "Gravix/audio/graphs/AUUnitWrapper.h"
#include "Gravix/audio/units/BufferUnit.h"

// The buffer unit of a player's chain, which reads its input ahead.
class AUBufferWrapper : public AUUnitWrapper {
public:
    explicit AUBufferWrapper(BufferUnit& unit) : AUUnitWrapper(unit) {}

    // Fills the buffer from the sample time on, on the calling thread; 0 frames fills all of it. Throws -50 without
    // a time.
    void Prefetch(const std::int64_t* sampleTime, std::int64_t frames);
};
