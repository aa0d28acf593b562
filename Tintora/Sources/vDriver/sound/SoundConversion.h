#pragma once

// Turns a sound that enters a document (an AIFF or WAV file, or raw samples) into the engine's own sound: a 'GRVX'
// container of form 'WAVE' with an 'ADPC' chunk of decoder states and 4-bit IMA ADPCM data. Files are read only as far
// as their bytes go, whatever their headers promise.

#include <cstdint>

#include "platform/base/Bytes.h"

namespace Tintora {

enum class SoundConversion : std::uint16_t {
    kConverted = 0,
    kNotAiffOrWav = 1,
    kNoCommonChunk = 2,  // Also a 'COMM' chunk that describes no sound that can be stored.
    kNoSoundData = 3,
    kShortData = 4,  // The sound is converted all the same, as far as its data go.
    kBothLoopFlags = 5,
    kNoImage = 6,
    kEmptyImage = 7,
    kNoMemory = 8,
    kNoFormatChunk = 9,
    kNoDataChunk = 10,
    kUnsupportedWav = 11,  // Neither PCM nor Microsoft ADPCM, or a header that describes no sound.
};

inline constexpr unsigned kSoundLoops = 1;
inline constexpr unsigned kSoundDoesNotLoop = 2;
// Without it the sound is only checked, and the result is empty.
inline constexpr unsigned kProduceEngineSound = 4;

// The result is empty unless the status is kConverted or kShortData.
platform::Bytes ConvertSoundFileData(platform::ByteSpan image, unsigned flags, SoundConversion& status);
// Interleaved big-endian samples of 16 bits, or of 8 signed bits for any other width.
platform::Bytes ConvertRawSoundData(platform::ByteSpan samples, int bitsPerSample, int channels, int sampleRate,
                                    unsigned flags, SoundConversion& status);

}  // namespace Tintora
