/*
 * Records the microphone into three shared buffers and turns them into a spectrum for GetSpectrum.
 * The recording's callback does no more than raise bufferReady; the timer's ProcessInput takes
 * that flag, copies the current buffer, feeds it to the transform and queues it again. Device,
 * buffers and transform are shared by all samplers, with `owner` telling whose recording is
 * running. Start and Stop must leave device and owner set or cleared together.
 */
#include "Tintora/Sources/vDriver/sound/RSoundInputSampler.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

#include "Tintora/Sources/vDriver/sound/SpectrumFFT.h"
#include "platform/base/BigEndian.h"

namespace Tintora {
namespace {

using namespace std::chrono_literals;

// 4096 samples of 16 bits, about 186 ms at 22050 Hz, so the 100 ms timer comes round more than
// once for each buffer.
constexpr std::uint32_t kBufferBytes = 8192;
constexpr int kBuffers = 3;
constexpr int kSampleRate = 22050;
constexpr int kTransformSize = 1024;
constexpr int kBlockSamples = 512;
// A bin's magnitude over the transform's scale is cut down by 256 more, into the brushes' levels.
constexpr double kLevelScale = 1.0 / 256;

// The program's one set of the sampler's state.
std::array<std::array<std::byte, kBufferBytes>, kBuffers> buffers{};
std::array<WAVEHDR, kBuffers> headers{};
std::int16_t bufferCount = kBuffers;
std::int16_t currentBuffer = 0;
std::uint16_t bufferSize = kBufferBytes;
std::atomic<std::uint32_t> bufferReady = 0;
// Null while nobody records; Start and Stop take that as the sign that the device is free.
waveInHandle waveInDevice = nullptr;
std::array<std::byte, kBufferBytes> sampleCopy{};
std::atomic<std::uint16_t> callbackBusy = 0;
// Made by the first sampler, and let go with the last.
std::unique_ptr<SpectrumFFT> fft;
int samplers = 0;
// The sampler whose recording the device is.
const RSoundInputSampler* owner = nullptr;

}  // namespace

RSoundInputSampler::RSoundInputSampler() {
    // The headers are tied to their buffers once, by the first sampler, so a later one does not
    // overwrite headers that a recording may be using.
    if (samplers++ == 0)
        for (int i = 0; i < kBuffers; ++i) headers[i] = {.data = buffers[i].data(), .bufferLength = kBufferBytes};
    bufferReady = 0;
    if (!fft) fft = std::make_unique<SpectrumFFT>(kTransformSize, kSampleRate);
    mTimer.Start(platform::Duration{}, 100ms);
    sampleCopy.fill(std::byte{0});
}

RSoundInputSampler::~RSoundInputSampler() {
    // A brush that goes while it listens must not leave the microphone open.
    Stop();
    // The timer stops before the transform may be freed below, because ProcessInput uses it.
    mTimer.Stop();
    bufferReady = 0;
    if (--samplers == 0) {
        fft->Free();
        fft.reset();
    }
}

void RSoundInputSampler::InputCallback(waveInHandle, waveInMessage message, std::uintptr_t, WAVEHDR* header,
                                       std::uint32_t) {
    // The exchange stands last so that a message turned away by the first two tests does not leave
    // callbackBusy set, which would block later ones.
    if (message != waveInMessage::kData || !header || callbackBusy.exchange(1) != 0) return;
    if (header->bufferLength <= kBufferBytes) bufferReady = 1;
    callbackBusy = 0;
}

Status RSoundInputSampler::Start() {
    // The one device is another sampler's while it records.
    if (waveInDevice) return owner == this ? kNoError : kNotReady;
    const WAVEFORMAT format{.formatTag = WAVEFORMAT::kPcm,
                            .channels = 1,
                            .samplesPerSec = kSampleRate,
                            .avgBytesPerSec = 2 * kSampleRate,
                            .blockAlign = 2,
                            .bitsPerSample = 16};
    (void)waveInOpen(nullptr, kWaveAnyDevice, &format, {}, 0, kWaveFormatQuery);
    if (waveInOpen(&waveInDevice, kWaveAnyDevice, &format, InputCallback, 0, kWaveCallbackFunction) != kNoError) {
        // Stays null after a failed open, or the next Start would take the device for busy.
        waveInDevice = nullptr;
        return kNotReady;
    }
    // Set before the buffers are queued, because the Stop calls below do nothing for a sampler
    // that is not the owner.
    owner = this;
    bufferCount = kBuffers;
    currentBuffer = 0;
    bufferSize = kBufferBytes;
    for (WAVEHDR& header : headers)
        if (waveInPrepareHeader(waveInDevice, &header, sizeof header) != kNoError ||
            waveInAddBuffer(waveInDevice, &header, sizeof header) != kNoError) {
            Stop();
            return kNotReady;
        }
    if (waveInStart(waveInDevice) != kNoError) {
        Stop();
        return kNotReady;
    }
    // A recording hears nothing of the one before it, whichever sampler made that.
    fft->Init(kTransformSize, kSampleRate);
    mRecording = true;
    return kNoError;
}

void RSoundInputSampler::Stop() {
    // Makes Stop harmless for a sampler that is not recording, so the destructor can call it in
    // every case.
    if (!waveInDevice || owner != this) return;
    // The order is that of the waveIn interface: the reset takes the queued buffers back, then
    // their headers can be unprepared, and the device closes last. bufferReady is cleared at the
    // end because the reset may itself report buffers.
    waveInReset(waveInDevice);
    for (WAVEHDR& header : headers) waveInUnPrepareHeader(waveInDevice, &header, sizeof header);
    waveInClose(waveInDevice);
    waveInDevice = nullptr;
    owner = nullptr;
    mRecording = false;
    bufferReady = 0;
}

void RSoundInputSampler::ProcessInput() {
    // The flag is taken before the work, so a buffer reported meanwhile is kept for the next tick.
    if (!mRecording || bufferReady.exchange(0) == 0) return;
    sampleCopy = buffers[currentBuffer];
    std::array<std::int16_t, kBufferBytes / 2> samples{};
    platform::BigEndianReader in(std::span(reinterpret_cast<const std::uint8_t*>(sampleCopy.data()), bufferSize));
    for (std::int16_t& sample : samples) sample = static_cast<std::int16_t>(in.U16());
    // After the last block the transform holds the newest 1024 samples.
    for (std::size_t block = 0; block < samples.size(); block += kBlockSamples) {
        fft->AddSamples(std::span(samples).subspan(block, kBlockSamples));
        fft->Transform();
    }
    // Queued again only now that its samples have been copied, since the recording may then
    // overwrite them. The index moves on in the order in which Start queued the buffers: 0, 1, 2,
    // 0.
    WAVEHDR& header = headers[currentBuffer];
    if (waveInPrepareHeader(waveInDevice, &header, sizeof header) == kNoError)
        (void)waveInAddBuffer(waveInDevice, &header, sizeof header);
    currentBuffer = static_cast<std::int16_t>((currentBuffer + 1) % bufferCount);
}

Status RSoundInputSampler::GetSpectrum(std::span<std::uint16_t> levels, int& peakBin, int& peakLevel) const {
    if (fft->IsStale()) return kNotReady;
    peakBin = peakLevel = 0;
    const auto bins = fft->Bins();
    // The input is real, so the upper half of the 1024 bins mirrors the lower and 512 are enough.
    // Bin 20, for example, lies near 431 Hz.
    for (int i = 0; i < fft->Size() / 2; ++i) {
        if (i >= std::ssize(levels)) return kNotReady;
        // A magnitude of 25600 after division by the transform's scale gives a level of 100.
        levels[i] = static_cast<std::uint16_t>(std::abs(bins[i]) / fft->Scale() * kLevelScale);
        if (levels[i] > peakLevel) {
            peakLevel = levels[i];
            peakBin = i;
        }
    }
    return kNoError;
}

}  // namespace Tintora
