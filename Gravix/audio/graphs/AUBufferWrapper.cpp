#include "Gravix/audio/graphs/AUBufferWrapper.h"

#include "Gravix/additions/CAException.h"

void AUBufferWrapper::Prefetch(const std::int64_t* sampleTime, std::int64_t frames) {
    if (!sampleTime) throw CAException(platform::kParameterError);
    GetQueue().Prefetch(*sampleTime, frames);
}
