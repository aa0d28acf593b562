/*
 * Packs raw samples into sound containers by two routes. Recorded samples are trimmed to whole
 * frames and passed to the compressing converter, which shares the caller's status. Float samples
 * are brought down to a rate that fits 16 bits, turned into big-endian 16-bit samples and stored
 * uncompressed behind a wave header. The float route reports failure only by an empty result.
 */
#include "Tintora/document/objects/SoundSamples.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Gravix/BasicTypes.h"
#include "Gravix/audio/waves/waveObj.h"

namespace Tintora {
namespace {

// Empty when the format cannot be stored: a rate beyond 16 bits, other sample sizes, or no whole frame.
platform::Bytes PcmInContainer(platform::ByteSpan samples, const SampleFormat& format) {
    const std::size_t frameBytes = std::size_t{format.channels} * format.bits / 8;
    const bool storable = (format.bits == 8 || format.bits == 16) && (format.channels == 1 || format.channels == 2) &&
                          format.rate > 0 && format.rate <= std::numeric_limits<std::uint16_t>::max();
    // With no channels frameBytes is 0, so this test must come before the division below.
    if (!storable || samples.size() < frameBytes) return {};
    const std::size_t frames = samples.size() / frameBytes;

    // A partial frame at the end is left out, so the header and the data agree: 10 bytes of 16-bit
    // stereo give 2 frames and 8 bytes.
    const std::size_t sampleBytes = frames * frameBytes;
    platform::Bytes sound = waveMakeHead({.sampleRate = static_cast<int>(format.rate),
                                          .frameCount = static_cast<std::uint32_t>(frames),
                                          .bitsPerSample = format.bits,
                                          .channels = format.channels},
                                         sampleBytes);
    sound.insert(sound.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(sampleBytes));
    return sound;
}

}  // namespace

platform::Bytes MakeSoundFromSamples(platform::ByteSpan samples, const SampleFormat& format, SoundConversion& status) {
    const std::size_t frameBytes = std::size_t{format.channels} * (format.bits == 16 ? 2 : 1);
    // Zero channels end here too, before the remainder by frameBytes is taken.
    if (frameBytes == 0 || samples.size() < frameBytes) {
        status = samples.empty() ? SoundConversion::kEmptyImage : SoundConversion::kNoSoundData;
        return {};
    }
    // The converter takes 8-bit samples signed.
    platform::Bytes working(samples.begin(), samples.end() - static_cast<std::ptrdiff_t>(samples.size() % frameBytes));
    // Flipping the top bit turns unsigned into signed: the middle value 0x80 becomes 0, and 0xFF
    // becomes 0x7F.
    if (format.bits != 16)
        for (std::uint8_t& sample : working) sample ^= 0x80;
    return ConvertRawSoundData(working, format.bits == 16 ? 16 : 8, format.channels, static_cast<int>(format.rate),
                               kProduceEngineSound, status);
}

platform::Bytes MakeSoundFromFloatSamples(std::vector<float> samples, int channels, std::uint32_t rate) {
    constexpr std::uint32_t kHighestStoredRate = std::numeric_limits<std::uint16_t>::max();
    if (channels < 1 || channels > 2) return {};
    const auto width = static_cast<std::size_t>(channels);
    // Each pass averages neighbouring frames channel by channel, so 96000 becomes 48000 in one
    // pass. Working in place is possible because a frame is written no later than it is read. An
    // odd last frame is dropped.
    while (rate > kHighestStoredRate) {
        const std::size_t frames = samples.size() / width / 2;
        for (std::size_t frame = 0; frame < frames; ++frame)
            for (std::size_t channel = 0; channel < width; ++channel)
                samples[frame * width + channel] =
                    (samples[2 * frame * width + channel] + samples[(2 * frame + 1) * width + channel]) / 2;
        samples.resize(frames * width);
        rate /= 2;
    }
    platform::Bytes stored;
    stored.reserve(samples.size() * 2);
    for (const float value : samples) {
        // Clamping first keeps the product within 16 bits, from -32767 to 32767. For example 0.5
        // gives 16384, stored as 0x40, 0x00.
        const auto sample =
            static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767)));
        stored.push_back(static_cast<std::uint8_t>(sample >> 8));
        stored.push_back(static_cast<std::uint8_t>(sample));
    }
    return PcmInContainer(stored, {rate, 16, static_cast<std::uint8_t>(channels)});
}

}  // namespace Tintora
