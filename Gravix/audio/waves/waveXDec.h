#pragma once

// Decoders of the engine's sounds, and the registry that finds one by the number of its encoding.

#include <functional>
#include <memory>

#include "Gravix/BasicTypes.h"
#include "platform/audio/AudioFormat.h"

class waveObj;

class waveXDec {
public:
    explicit waveXDec(const waveObj& wave) : mWave(wave) {}
    virtual ~waveXDec() = default;

    // `format` comes as the sound's header has it, big-endian; a decoder that gives host order says so in it.
    [[nodiscard]] virtual Status Init(platform::AudioFormat& format, std::uint32_t dataBytes) = 0;
    // Whole frames, from any position. Called on a render or read-ahead thread, by one caller at a time.
    [[nodiscard]] virtual Status Read(MutableByteSpan destination, std::int64_t position) = 0;

protected:
    const waveObj& mWave;
};

inline constexpr int kPcmEncoding = 0;
inline constexpr int kAdpcmEncoding = 1;

using audioDecoderFactory = std::function<std::unique_ptr<waveXDec>(const waveObj&)>;
// An entry of the registry, which the module's state keeps.
struct audioDecoderEntry {
    int encoding = 0;
    audioDecoderFactory factory;
};

// Main thread only. The latest registration of an encoding wins.
const audioDecoderEntry* audioRegisterDecoder(int encoding, audioDecoderFactory factory);
[[nodiscard]] Status audioUnregisterDecoder(const audioDecoderEntry* entry);
void audioRegisterStandardDecoders();
void audioUnregisterAllDecoders();
// Null when the encoding is unknown.
std::unique_ptr<waveXDec> audioMakeDecoder(int encoding, const waveObj& wave);
