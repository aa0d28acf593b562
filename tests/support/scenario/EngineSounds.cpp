/*
 * Decodes a sound to float samples through the engine's own wave object and decoder.
 * DecodeEngineSound opens the bytes, reads all frames at once and has SampleAt convert them one by
 * one, channels interleaved as they came. An error code from the decoder and a thrown CAException
 * both give an empty result.
 */
#include "tests/support/scenario/EngineSounds.h"

#include <bit>

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/waves/waveObj.h"

namespace test {
namespace {

float SampleAt(const std::uint8_t* bytes, const platform::AudioFormat& format) {
    // Takes the most significant byte first: 12 34 in big-endian and 34 12 in little-endian both
    // give 0x1234.
    const auto word = [&](int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const int index = format.isBigEndian ? i : count - 1 - i;
            value = value << 8 | bytes[index];
        }
        return value;
    };
    switch (format.bits) {
        case 8:
            // 8-bit samples are unsigned about 128: 0 gives -1 and 128 gives silence.
            return (static_cast<float>(bytes[0]) - 128) / 128;
        case 16:
            // Made signed before scaling: 0xC000 is -16384, so -0.5.
            return static_cast<float>(static_cast<std::int16_t>(word(2))) / 32768;
        case 32: {
            const std::uint32_t value = word(4);
            if (format.isFloat) return std::bit_cast<float>(value);
            // Divided as a double, so that it is rounded only once, on becoming a float.
            return static_cast<float>(static_cast<std::int32_t>(value) / 2147483648.0);
        }
        default:
            return 0;
    }
}

}  // namespace

DecodedEngineSound DecodeEngineSound(ByteSpan sound) {
    try {
        const OwnedHandle handle = memMakeHandle(sound);
        // Declared after the handle, so the wave is destroyed before the memory it was made from.
        const std::unique_ptr<waveObj> owned = waveObjCreate(handle.get(), {}, nullptr, 0);
        waveObj& wave = *owned;
        const platform::AudioFormat& format = wave.GetFormat();
        const waveHeader& header = wave.GetHeader();
        // Widened before multiplying, so that a large frame count does not overflow 32 bits.
        Bytes decoded(static_cast<std::size_t>(header.frameCount) * format.BytesPerFrame());
        if (wave.GetDecoder().Read(decoded, 0) != kNoError) return {};
        auto samples = std::make_shared<platform::SoundSamples>();
        samples->sampleRate = format.sampleRate;
        samples->channels = format.channels;
        const std::size_t bytes = static_cast<std::size_t>(format.bits / 8);
        samples->samples.reserve(decoded.size() / std::max<std::size_t>(1, bytes));
        for (std::size_t at = 0; at + bytes <= decoded.size(); at += bytes)
            samples->samples.push_back(SampleAt(&decoded[at], format));
        return {samples, header.loopCount != 0};
    } catch (const CAException&) {
        return {};
    }
}

}  // namespace test
