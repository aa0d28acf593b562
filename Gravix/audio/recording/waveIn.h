#pragma once

// Recording from the microphone into the caller's buffers, in the caller's format. A client opens the device, prepares
// and adds its buffers, and starts; each buffer that is full comes back through the callback, on the input thread, and
// may be prepared and added again. Every call returns a result and keeps it as the last one. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/audio/AudioFormat.h"

class GXWaveInDevice;
using waveInHandle = GXWaveInDevice*;

// One buffer of the client's, which the client owns.
struct WAVEHDR {
    static constexpr std::uint32_t kDone = 0x1;
    static constexpr std::uint32_t kPrepared = 0x2;

    std::byte* data = nullptr;
    std::uint32_t bufferLength = 0;
    std::uint32_t bytesRecorded = 0;  // Set once the whole buffer is filled.
    std::uintptr_t user = 0;
    std::uint32_t flags = 0;
    std::uint32_t loops = 0;
    WAVEHDR* next = nullptr;  // In the device's queue.
    std::uintptr_t reserved = 0;
};

// Linear PCM of 8 unsigned or 16 signed big-endian bits per sample, one or two channels.
struct WAVEFORMAT {
    static constexpr std::uint16_t kPcm = 1;

    std::uint16_t formatTag = kPcm;
    std::uint16_t channels = 1;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;  // Not read.
    std::uint16_t blockAlign = 0;      // Bytes per frame.
    std::uint16_t bitsPerSample = 0;
};

// Where the bits of a sample come from: the recording takes them from the bytes of a frame, the sources from the
// record's own field.
enum class WaveFormatBits { kByBlockAlign, kByBitsPerSample };
// The stream that a wave format record describes, with its integers in big-endian order or not; nothing for a format
// tag other than linear PCM, which names no stream that the engine carries.
std::optional<platform::AudioFormat> audioWaveFormatToStreamFormat(const WAVEFORMAT& format, WaveFormatBits bits,
                                                                   bool bigEndian);

struct WAVETIME {
    static constexpr std::uint16_t kSamples = 2;

    std::uint16_t kind = kSamples;
    std::uint32_t value = 0;
};

enum class waveInMessage : unsigned { kOpened = 958, kClosed = 959, kData = 960 };
// For a full buffer, the buffer and its byte count; when recording stops, null and 0 for each queued buffer.
using waveInProc = std::function<void(waveInHandle device, waveInMessage message, std::uintptr_t instance,
                                      WAVEHDR* header, std::uint32_t bytes)>;

inline constexpr unsigned kWaveAnyDevice = 0xFFFF;
inline constexpr unsigned kWaveFormatQuery = 0x1;
inline constexpr unsigned kWaveCallbackFunction = 0x30000;

using waveInResult = std::uint16_t;
inline constexpr waveInResult kWaveAlreadyOpen = 4;
inline constexpr waveInResult kWaveInvalidHandle = 5;
inline constexpr waveInResult kWaveNoDevice = 6;
inline constexpr waveInResult kWaveBadFormat = 32;
inline constexpr waveInResult kWaveStillRecording = 33;
inline constexpr waveInResult kWaveUnprepared = 34;

// With kWaveFormatQuery only tells whether the format can be recorded. A second open hands back the open device.
[[nodiscard]] waveInResult waveInOpen(waveInHandle* handle, unsigned device, const WAVEFORMAT* format,
                                      waveInProc callback, std::uintptr_t instance, unsigned flags);
waveInResult waveInClose(waveInHandle handle);
// Preparing a buffer that is still queued cuts the queue behind it.
waveInResult waveInPrepareHeader(waveInHandle handle, WAVEHDR* header, std::size_t size);
waveInResult waveInUnPrepareHeader(waveInHandle handle, WAVEHDR* header, std::size_t size);
waveInResult waveInAddBuffer(waveInHandle handle, WAVEHDR* header, std::size_t size);
// Does nothing while no buffer is queued.
waveInResult waveInStart(waveInHandle handle);
// Both stop recording: the rest of the queue is filled with silence and given back.
waveInResult waveInReset(waveInHandle handle);
waveInResult waveInStop(waveInHandle handle);
waveInResult waveInGetID(waveInHandle handle, std::uint16_t* id);
// Frames recorded since the last start.
waveInResult waveInGetPosition(waveInHandle handle, WAVETIME* time);
waveInResult waveInReserved();
waveInResult waveInGetLastResult();
