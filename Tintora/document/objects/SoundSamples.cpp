#include "Tintora/document/objects/SoundSamples.h"

#include <limits>

#include "Gravix/BasicTypes.h"
#include "Gravix/audio/waves/waveObj.h"

namespace Tintora {

platform::Bytes MakeSoundFromSamples(platform::ByteSpan samples, const SampleFormat& format) {
    const std::size_t frameBytes = std::size_t{format.channels} * format.bits / 8;
    const bool storable = (format.bits == 8 || format.bits == 16) && (format.channels == 1 || format.channels == 2) &&
                          format.rate > 0 && format.rate <= std::numeric_limits<std::uint16_t>::max();
    if (!storable || samples.size() < frameBytes) return {};
    const std::size_t frames = samples.size() / frameBytes;

    const std::size_t sampleBytes = frames * frameBytes;
    platform::Bytes sound = waveMakeHead({.sampleRate = static_cast<int>(format.rate),
                                          .frameCount = static_cast<std::uint32_t>(frames),
                                          .bitsPerSample = format.bits,
                                          .channels = format.channels},
                                         sampleBytes);
    sound.insert(sound.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(sampleBytes));
    return sound;
}

}  // namespace Tintora
