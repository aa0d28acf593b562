#include "Tintora/Sources/vDriver/sound/RSoundInputSampler.h"

#include <cmath>

#include "platform/base/BigEndian.h"

namespace Tintora {
namespace {

using namespace std::chrono_literals;

constexpr int kBlockSamples = 512;
// A bin's magnitude over the transform's scale is cut down by 256 more, into the brushes' levels.
constexpr double kLevelScale = 1.0 / 256;

}  // namespace

RSoundInputSampler::RSoundInputSampler() {
    for (int i = 0; i < kBufferCount; ++i) mHeaders[i] = {.data = mBuffers[i].data(), .bufferLength = kBufferBytes};
    mTimer.Start(platform::Duration{}, 100ms);
}

RSoundInputSampler::~RSoundInputSampler() {
    Stop();
}

Status RSoundInputSampler::Start() {
    if (mRecording) return kNoError;
    const WAVEFORMAT format{.formatTag = WAVEFORMAT::kPcm,
                            .channels = 1,
                            .samplesPerSec = kSampleRate,
                            .avgBytesPerSec = 2 * kSampleRate,
                            .blockAlign = 2,
                            .bitsPerSample = 16};
    (void)waveInOpen(nullptr, kWaveAnyDevice, &format, {}, 0, kWaveFormatQuery);
    const waveInResult opened = waveInOpen(
        &mDevice, kWaveAnyDevice, &format,
        [this](waveInHandle, waveInMessage message, std::uintptr_t, WAVEHDR* header, std::uint32_t) {
            if (message == waveInMessage::kData && header && header->bufferLength <= kBufferBytes) mBufferReady = true;
        },
        0, kWaveCallbackFunction);
    if (opened != kNoError) {
        mDevice = nullptr;
        return kNotReady;
    }
    mCurrentBuffer = 0;
    for (WAVEHDR& header : mHeaders)
        if (waveInPrepareHeader(mDevice, &header, sizeof header) != kNoError ||
            waveInAddBuffer(mDevice, &header, sizeof header) != kNoError)
            return kNotReady;
    if (waveInStart(mDevice) != kNoError) return kNotReady;
    mRecording = true;
    return kNoError;
}

void RSoundInputSampler::Stop() {
    if (!mDevice) return;
    waveInReset(mDevice);
    for (WAVEHDR& header : mHeaders) waveInUnPrepareHeader(mDevice, &header, sizeof header);
    waveInClose(mDevice);
    mDevice = nullptr;
    mRecording = false;
    mBufferReady = false;
}

void RSoundInputSampler::ProcessInput() {
    if (!mBufferReady.exchange(false) || !mDevice) return;
    std::array<std::int16_t, kBufferBytes / 2> samples{};
    platform::BigEndianReader in(
        std::span(reinterpret_cast<const std::uint8_t*>(mBuffers[mCurrentBuffer].data()), kBufferBytes));
    for (std::int16_t& sample : samples) sample = static_cast<std::int16_t>(in.U16());
    // After the last block the transform holds the newest 1024 samples.
    for (std::size_t block = 0; block < samples.size(); block += kBlockSamples) {
        mFFT.AddSamples(std::span(samples).subspan(block, kBlockSamples));
        mFFT.Transform();
    }
    WAVEHDR& header = mHeaders[mCurrentBuffer];
    if (waveInPrepareHeader(mDevice, &header, sizeof header) == kNoError)
        (void)waveInAddBuffer(mDevice, &header, sizeof header);
    mCurrentBuffer = (mCurrentBuffer + 1) % kBufferCount;
}

Status RSoundInputSampler::GetSpectrum(std::span<std::uint16_t> levels, int& peakBin, int& peakLevel) const {
    if (mFFT.IsStale()) return kNotReady;
    peakBin = peakLevel = 0;
    const auto bins = mFFT.Bins();
    for (int i = 0; i < kBands; ++i) {
        if (i >= std::ssize(levels)) return kNotReady;
        levels[i] = static_cast<std::uint16_t>(std::abs(bins[i]) / mFFT.Scale() * kLevelScale);
        if (levels[i] > peakLevel) {
            peakLevel = levels[i];
            peakBin = i;
        }
    }
    return kNoError;
}

}  // namespace Tintora
