/*
 * Translates between a stream format with its compression and the settings told to a file's
 * writer. The output unit uses one direction to fix its file format, and the track source uses the
 * other to describe that format to the writer. A compression code passes through both unchanged,
 * always with 16-bit samples.
 */
#include "Gravix/audio/foundation/AU.h"

namespace AU {
namespace {

constexpr platform::FourCC kBigEndianIntegers = "twos"_cc;
constexpr platform::FourCC kLittleEndianIntegers = "sowt"_cc;
constexpr platform::FourCC kUnsignedBytes = "raw "_cc;
constexpr platform::FourCC kFloats = "fl32"_cc;
constexpr int kCompressedSampleSize = 16;

}  // namespace

SoundComponentData AudioStreamBasicDescriptionToSoundComponentData(const platform::AudioFormat& format,
                                                                   platform::FourCC compression) {
    SoundComponentData sound{
        .numChannels = format.channels, .sampleSize = format.bits, .sampleRate = format.sampleRate};
    // Tested first, because the format of a compressed sound looks like plain 16-bit integers and
    // would be named 'twos'.
    if (compression != platform::kNativeCompression) {
        sound.format = compression;
        sound.sampleSize = kCompressedSampleSize;
    } else if (format.isFloat) {
        sound.format = kFloats;
    } else if (format.bits == 8) {
        // Eight-bit integers have one code whatever their byte order, so 'twos' with 8 bits comes
        // back from a round trip as 'raw '.
        sound.format = kUnsignedBytes;
    } else {
        sound.format = format.isBigEndian ? kBigEndianIntegers : kLittleEndianIntegers;
    }
    return sound;
}

platform::AudioFormat SoundComponentDataToAudioStreamBasicDescription(const SoundComponentData& sound,
                                                                      platform::FourCC& compression) {
    platform::AudioFormat format{.sampleRate = sound.sampleRate,
                                 .channels = sound.numChannels,
                                 .bits = sound.sampleSize,
                                 .isFloat = sound.format == kFloats,
                                 .isBigEndian = sound.format != kLittleEndianIntegers};
    const bool plain = sound.format == kBigEndianIntegers || sound.format == kLittleEndianIntegers ||
                       sound.format == kUnsignedBytes || sound.format == kFloats;
    // The caller's value is overwritten in either case: 'sowt' gives kNativeCompression, 'ima4'
    // gives 'ima4'.
    compression = plain ? platform::kNativeCompression : sound.format;
    // A sample size given with a compression is ignored: 'ulaw' with 8 bits still yields 16-bit
    // integers.
    if (!plain) {
        format.bits = kCompressedSampleSize;
        format.isFloat = false;
    }
    return format;
}

}  // namespace AU
