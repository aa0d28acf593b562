/*
 * Passes a prefetch on to the buffer unit and throws if that fails.
 */
#include "Gravix/audio/graphs/AUBufferWrapper.h"

#include "Gravix/additions/CAException.h"

void AUBufferWrapper::Prefetch(const std::int64_t* sampleTime, std::int64_t frames) {
    // The cast holds because the constructor takes only a BufferUnit.
    ThrowIfError(static_cast<BufferUnit&>(Unit()).Prefetch(sampleTime, frames));
}
