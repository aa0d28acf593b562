#include "Tintora/document/objects/SoundSamples.h"

#include <limits>

#include "Gravix/BasicTypes.h"
#include "platform/base/BigEndian.h"

namespace Tintora {

platform::Bytes MakeSoundFromSamples(platform::ByteSpan samples, const SampleFormat& format) {
    constexpr std::uint32_t kDataHeaderSize = 28;  // The chunk's size counts its own head.
    const std::size_t frameBytes = std::size_t{format.channels} * format.bits / 8;
    const bool storable = (format.bits == 8 || format.bits == 16) && (format.channels == 1 || format.channels == 2) &&
                          format.rate > 0 && format.rate <= std::numeric_limits<std::uint16_t>::max();
    if (!storable || samples.size() < frameBytes) return {};
    const std::size_t frames = samples.size() / frameBytes;
    const std::size_t dataSize = kDataHeaderSize + frames * frameBytes;

    platform::Bytes sound;
    sound.reserve(12 + dataSize);
    platform::BigEndianWriter out(sound);
    out.U32("GRVX"_cc);
    out.U32(sizeof(platform::FourCC) + dataSize);
    out.U32("WAVE"_cc);
    out.U32("Data"_cc);
    out.U32(dataSize);
    out.U16(format.rate);
    out.U32(frames);
    out.U8(format.bits);
    out.U8(format.channels);
    // No compression and no loop.
    out.U16(0);
    out.U16(0);
    out.U32(0);
    out.U32(0);
    sound.insert(sound.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(frames * frameBytes));
    return sound;
}

}  // namespace Tintora
