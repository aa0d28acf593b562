#pragma once

#include <cstdint>
#include <span>

#include "Gravix/BasicTypes.h"
#include "Gravix/audio/recording/waveIn.h"
#include "platform/events/Timer.h"

namespace Tintora {

// What the brushes that paint with the child's voice listen through: it records the microphone at 22050 Hz into three
// buffers in turn and, every tenth of a second on the main thread, turns the newest full one into a spectrum. The
// buffers, the device and the transform are the program's one set, so one sampler records at a time: a second one's
// Start fails while the first records. The brush that owns a sampler stops it before it goes.
class RSoundInputSampler {
public:
    static constexpr int kBands = 512;
    static constexpr Status kNotReady = -1;

    RSoundInputSampler();
    RSoundInputSampler(const RSoundInputSampler&) = delete;
    RSoundInputSampler& operator=(const RSoundInputSampler&) = delete;
    ~RSoundInputSampler();

    [[nodiscard]] Status Start();
    void Stop();
    bool IsRecording() const { return mRecording; }

    // The level of each band of about 21.5 Hz, from the lowest up, and the loudest band, whose first wins among equals.
    // kNotReady before the first full buffer has been heard, or when `levels` holds fewer than kBands; the levels that
    // fit are filled all the same.
    [[nodiscard]] Status GetSpectrum(std::span<std::uint16_t> levels, int& peakBin, int& peakLevel) const;

    // The recording's messages, on the microphone's thread: it only marks a full buffer as ready.
    static void InputCallback(waveInHandle device, waveInMessage message, std::uintptr_t instance, WAVEHDR* header,
                              std::uint32_t reserved);

private:
    // The timer's: analyses the ready buffer, if any, and queues it again.
    void ProcessInput();

    bool mRecording = false;
    platform::Timer mTimer{[this] { ProcessInput(); }};
};

}  // namespace Tintora
