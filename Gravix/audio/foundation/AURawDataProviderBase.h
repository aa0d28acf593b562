#pragma once

#include <cstdint>

#include "Gravix/BasicTypes.h"
#include "platform/audio/AudioFormat.h"

// What a converter pulls its raw frames from, in the provider's own format.
class AURawDataProviderBase {
public:
    AURawDataProviderBase() = default;
    AURawDataProviderBase(const AURawDataProviderBase&) = delete;
    AURawDataProviderBase& operator=(const AURawDataProviderBase&) = delete;
    virtual ~AURawDataProviderBase() = default;

    // Fills `destination` with whole frames from `position` on; `frames` gives how many came. The end-of-file status
    // only when none did.
    [[nodiscard]] virtual Status ProvideInput(std::int64_t position, MutableByteSpan destination,
                                              std::int64_t& frames) = 0;
    // Forgets where the last read ended.
    virtual void Reset() {}
};
