#pragma once

#include "platform/audio/AudioFormat.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/FourCC.h"

// A sound as a file's writer is told it: its encoding, channels, bits of a sample and rate. 'twos' is plain big-endian
// integers, 'sowt' plain little-endian ones, 'raw ' plain unsigned bytes, 'fl32' floats; any other code is a
// compression ('ima4', 'ulaw', 'alaw'), whose samples are read and written as 16-bit integers.
struct SoundComponentData {
    platform::FourCC format = "twos"_cc;
    int numChannels = 2;
    int sampleSize = 16;
    int sampleRate = platform::kOutputSampleRate;
};

// Facts about stream formats.
namespace AU {

// The form in which sound travels between the units: 32-bit floats in the host's order.
inline bool StreamFormatIsCanonical(const platform::AudioFormat& format) {
    return format.isFloat && format.bits == 32 && !format.isBigEndian;
}

// The stream's samples, or a compression of them (kNativeCompression keeps them plain).
SoundComponentData AudioStreamBasicDescriptionToSoundComponentData(
    const platform::AudioFormat& format, platform::FourCC compression = platform::kNativeCompression);
// The stream of plain samples that the sound is made of; `compression` is told the compression, or
// kNativeCompression for plain samples.
platform::AudioFormat SoundComponentDataToAudioStreamBasicDescription(const SoundComponentData& sound,
                                                                      platform::FourCC& compression);

}  // namespace AU
