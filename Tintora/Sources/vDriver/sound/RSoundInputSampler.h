#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "Gravix/BasicTypes.h"
#include "Gravix/audio/recording/waveIn.h"
#include "Tintora/Sources/vDriver/sound/SpectrumFFT.h"
#include "platform/events/Timer.h"

namespace Tintora {

// What the brushes that paint with the child's voice listen through: it records the microphone at 22050 Hz into three
// buffers in turn and, every tenth of a second on the main thread, turns the newest full one into a spectrum. Only one
// sampler records at a time; the brush that owns it stops it before it goes.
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

private:
    static constexpr int kBufferCount = 3;
    static constexpr std::uint32_t kBufferBytes = 8192;
    static constexpr int kSampleRate = 22050;

    void ProcessInput();

    std::array<std::array<std::byte, kBufferBytes>, kBufferCount> mBuffers{};
    std::array<WAVEHDR, kBufferCount> mHeaders{};
    int mCurrentBuffer = 0;
    std::atomic<bool> mBufferReady = false;
    waveInHandle mDevice = nullptr;
    bool mRecording = false;
    SpectrumFFT mFFT{1024, kSampleRate};
    platform::Timer mTimer{[this] { ProcessInput(); }};
};

}  // namespace Tintora
