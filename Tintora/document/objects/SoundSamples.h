// Turns raw recorded samples into the engine's sound container, which page objects, libraries and players share.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Bytes.h"

namespace Tintora {

struct SampleFormat {
    std::uint32_t rate = 0;
    std::uint8_t bits = 16;  // 8 unsigned, or 16 signed big-endian.
    std::uint8_t channels = 1;
};

// Empty when the format cannot be stored: a rate beyond 16 bits, other sample sizes, or no whole frame.
platform::Bytes MakeSoundFromSamples(platform::ByteSpan samples, const SampleFormat& format);

// Interleaved floats of one or two channels as 16-bit samples in the container, the rate halved (by averaging pairs)
// until the engine can store it. Empty as above.
platform::Bytes MakeSoundFromFloatSamples(std::vector<float> samples, int channels, std::uint32_t rate);

}  // namespace Tintora
