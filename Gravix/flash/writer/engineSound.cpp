/*
 * Turns a chunked sound into plain samples for a sound tag. The chunks are walked to the 'Data'
 * body, picking up saved decoder states on the way; the header there gives the format and the
 * loop. The samples are unpacked to 16 bits, interpolated to a rate that the tag can name, and
 * packed again. The steps share one reader, so each must leave it where the next begins, and
 * resampling updates the format in place.
 */
#include "Gravix/flash/writer/engineSound.h"

#include <cmath>
#include <optional>

#include "Gravix/flash/streams/mstream.h"
#include "platform/base/BigEndian.h"

namespace swf {
namespace {

using platform::BigEndianReader;
using Samples = std::vector<std::int16_t>;

enum Compression { kNone = 0, kAdpcm = 1, kAlsoNone = 255 };
constexpr int kLastStepIndex = 88;
constexpr int kLowestRate = 1000;

// Leaves the reader at the body of the 'Data' chunk, whose stated size is not to be trusted.
bool findData(BigEndianReader& reader, ByteSpan& decoderStates) {
    if (reader.U32() != "GRVX"_cc) return false;
    reader.Skip(4);
    if (reader.U32() != "WAVE"_cc) return false;
    while (reader.Ok()) {
        const FourCC type = reader.U32();
        const std::size_t size = reader.U32();
        if (type == "Data"_cc) return reader.Ok();
        const ByteSpan body = reader.Take(size);
        // Only the first chunk of states that has a body counts.
        if (type == "ADPC"_cc && decoderStates.empty()) decoderStates = body;
    }
    return false;
}

std::optional<Samples> readAdpcm(BigEndianReader& reader, ByteSpan decoderStates, const waveFormat& format) {
    std::array<ImaChannel, 2> channels;
    BigEndianReader states(decoderStates, 4);
    // Without states, or with a first word other than zero, the channels keep their initial state.
    if (states.U32() == 0 && states.Ok())
        for (ImaChannel& channel : std::span(channels).first(format.channels)) {
            const int sample = states.I16();
            const int stepIndex = states.U16();
            // An IMA step table has entries 0 to 88.
            if (stepIndex > kLastStepIndex) return std::nullopt;
            channel = {sample, stepIndex};
        }

    const std::size_t count = std::size_t{format.sampleCount} * format.channels;
    // Two codes share a byte, so 5 codes take 3 bytes. Taking them first holds `count` to the data
    // present before memory is set aside for the samples.
    const ByteSpan codes = reader.Take((count + 1) / 2);
    if (!reader.Ok()) return std::nullopt;
    Samples samples(count);
    // The high half of a byte comes first and stereo channels alternate: code 3 is the low half of
    // byte 1 and belongs to the second channel.
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = channels[i % format.channels].decode(i % 2 == 0 ? codes[i / 2] >> 4 : codes[i / 2] & 0x0F);
    return samples;
}

std::optional<Samples> readPcm(BigEndianReader& reader, const waveFormat& format) {
    const std::size_t count = std::size_t{format.sampleCount} * format.channels;
    if ((format.bits != 8 && format.bits != 16) || count * (format.bits / 8) > reader.Remaining()) return std::nullopt;
    Samples samples(count);
    // Bytes are unsigned around 128, so 200 becomes 72 * 256 = 18432.
    for (std::int16_t& sample : samples)
        sample = format.bits == 16 ? reader.I16() : static_cast<std::int16_t>((reader.U8() - 128) * 256);
    return samples;
}

// Takes the sound to the next higher of the format's rates.
Samples resampled(Samples samples, waveFormat& format) {
    // The last rate is left out of the search so that it also serves anything above it: 48000
    // comes down to 44100, while 8000 goes up to 11025.
    const int rate = *std::lower_bound(tagDefineSound::kRates.begin(), tagDefineSound::kRates.end() - 1, format.rate);
    if (rate == format.rate) return samples;
    const double step = static_cast<double>(format.rate) / rate;
    const std::size_t channels = format.channels;
    // For an empty sound this wraps round, but the result is then empty too and never uses it.
    const std::size_t last = format.sampleCount - 1;
    format.rate = rate;
    // From 8000 to 11025 the step is about 0.726, so 1000 frames become 1378.
    format.sampleCount = static_cast<std::uint32_t>(format.sampleCount / step);

    Samples result(format.sampleCount * channels);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double at = static_cast<double>(i / channels) * step;
        const auto sampleOf = [&](double frame) -> double {
            // Past the end, the last frame repeats.
            return samples[std::min(static_cast<std::size_t>(frame), last) * channels + i % channels];
        };
        result[i] = static_cast<std::int16_t>(std::lerp(sampleOf(at), sampleOf(at + 1), at - std::floor(at)));
    }
    return result;
}

Bytes stored(const Samples& samples, int bits) {
    mstream out;
    for (const std::int16_t sample : samples) {
        if (bits == 16)
            out.writeU16(sample);
        else
            out.writeU8((sample >> 8) + 128);
    }
    return out.detachBuffer();
}

}  // namespace

Status convertEngineSound(ByteSpan engineSound, tagDefineSound& definition, soundReference& start) {
    BigEndianReader reader(engineSound);
    ByteSpan decoderStates;
    if (!findData(reader, decoderStates)) return kBadData;
    waveFormat& format = definition.format;
    format.rate = reader.U16();
    format.sampleCount = reader.U32();
    format.bits = reader.U8();
    format.channels = reader.U8();
    const int compression = reader.U16();
    start.loopCount = reader.U16();
    const std::uint32_t loopStart = reader.U32();
    const std::uint32_t loopEnd = reader.U32();
    if (!reader.Ok() || format.rate < kLowestRate || format.channels < 1 || format.channels > 2) return kBadData;

    // The loop points are worked out before resampling, which replaces the rate and the sample
    // count used here.
    if (start.loopCount != 0) {
        const double scale = static_cast<double>(soundReference::kPointRate) / format.rate;
        start.flags = soundReference::kHasInPoint | soundReference::kHasOutPoint | soundReference::kHasLoops;
        start.inPoint = truncated(loopStart * scale);
        start.outPoint = truncated((loopEnd != 0 ? loopEnd : format.sampleCount) * scale);
    }

    std::optional<Samples> samples;
    if (compression == kNone || compression == kAlsoNone) samples = readPcm(reader, format);
    if (compression == kAdpcm) {
        samples = readAdpcm(reader, decoderStates, format);
        // Decoded ADPCM is stored as 8 bits, whatever size the header states.
        format.bits = 8;
    }
    // An unknown compression also ends here, since neither reader ran.
    if (!samples) return kBadData;
    definition.soundData = stored(resampled(std::move(*samples), format), format.bits);
    return kNoError;
}

}  // namespace swf
