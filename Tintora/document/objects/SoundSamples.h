// Turns raw samples into the engine's sound container, which page objects, libraries and players share.
#pragma once

#include <cstdint>
#include <vector>

#include "Tintora/Sources/vDriver/sound/SoundConversion.h"
#include "platform/base/Bytes.h"

namespace Tintora {

struct SampleFormat {
    std::uint32_t rate = 0;
    std::uint8_t bits = 16;  // 8 unsigned, or 16 signed big-endian, as the recorder gives them.
    std::uint8_t channels = 1;
};

// Recorded samples as the engine's compressed sound. Empty, with the reason in `status`, when they cannot be stored: no
// whole frame, or more than two channels.
platform::Bytes MakeSoundFromSamples(platform::ByteSpan samples, const SampleFormat& format, SoundConversion& status);

// Interleaved floats of one or two channels as 16-bit samples in the container, the rate halved (by averaging pairs)
// until the engine can store it. Empty as above.
platform::Bytes MakeSoundFromFloatSamples(std::vector<float> samples, int channels, std::uint32_t rate);

}  // namespace Tintora
