/*
 * Captures microphone sound through the waveIn calls into a queue of small buffers. Setup must
 * come first, because it settles the format and the byte total that StartRecording uses to open
 * the device, queue the buffers and start. The input thread then only counts filled buffers down
 * and raises a shared flag at the last one. StopRecording gives the device back but keeps the
 * buffers, and GetRecordedData joins them in queue order and lets them go.
 */
#include "Tintora/Sources/Interface/panels/sounds/RRecord.h"

#include <algorithm>
#include <utility>

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"

namespace Tintora {
namespace {

RRecord::Result Failed(const char* text) {
    ShowQuickAlertC(text, AlertKind::kNotice);
    return 1;
}

// One channel at 16 bits gives frames of 2 bytes, so 44100 frames a second make 88200 bytes a
// second.
WAVEFORMAT PcmFormat(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    const auto frameBytes = static_cast<std::uint16_t>(channels * bits / 8);
    return {.formatTag = WAVEFORMAT::kPcm,
            .channels = channels,
            .samplesPerSec = rate,
            .avgBytesPerSec = rate * frameBytes,
            .blockAlign = frameBytes,
            .bitsPerSample = bits};
}

// With the query flag no device is opened; the call only tells whether the format would be
// accepted, 0 meaning yes.
waveInResult Query(const WAVEFORMAT& format) {
    return waveInOpen(nullptr, kWaveAnyDevice, &format, {}, 0, kWaveFormatQuery);
}

// A buffer that the reset gave back may say it is empty although it holds sound.
std::size_t RecordedBytes(const WAVEHDR& header) {
    if (header.bytesRecorded != 0) return std::min(header.bytesRecorded, header.bufferLength);
    const std::span<const std::byte> data(header.data, header.bufferLength);
    // GetBuffer fills buffers with zeros, so any other byte means that sound arrived. The whole
    // length then counts, with any zeros at its end, while an all-zero buffer adds nothing.
    return std::ranges::any_of(data, [](std::byte b) { return b != std::byte{0}; }) ? header.bufferLength : 0;
}

}  // namespace

std::atomic<bool>& RRecord::RecordingFinished() {
    static std::atomic<bool> finished = false;
    return finished;
}

RRecord::~RRecord() {
    StopRecording();
    FreeBuffers();
    mStarted = false;
    mOutstanding = 0;
}

// On failure rate and bits keep the caller's values; on success they hold the format really used,
// which may differ from the one asked for.
waveInResult RRecord::Setup(std::uint32_t seconds, std::uint32_t& rate, std::uint16_t& bits, std::uint16_t channels) {
    struct Try {
        std::uint32_t rate;
        std::uint16_t bits;
        std::uint32_t onlyWhenAsked = 0;
    };
    // Older converters only offered these rates; the channel count never changes.
    constexpr Try kFallbacks[] = {{11025, 16}, {11127, 16, 11025}, {22050, 16}, {22254, 16, 22050},
                                  {22050, 8},  {22254, 8, 22050},  {44100, 16}};
    mStarted = false;
    mFormat = PcmFormat(channels, rate, bits);
    waveInResult result = Query(mFormat);
    for (const Try& next : kFallbacks) {
        if (result == 0) break;
        // Asked for 44100 at 16 bits, this skips 11127 and both 22254 entries; asked for 22050, it
        // skips only 11127.
        if (next.onlyWhenAsked != 0 && next.onlyWhenAsked != rate) continue;
        mFormat = PcmFormat(channels, next.rate, next.bits);
        result = Query(mFormat);
    }
    if (result != 0) {
        ShowQuickAlert(GetLocalizedString("HardwareStrings", "MicrophoneDisconnected"), AlertKind::kNotice);
        return result;
    }
    mTotalBytes = seconds * mFormat.avgBytesPerSec;
    // Mono 8-bit sound at 11025 for one second needs 11025 bytes, which becomes 11026.
    mTotalBytes += mTotalBytes % 2;
    rate = mFormat.samplesPerSec;
    bits = mFormat.bitsPerSample;
    return 0;
}

RRecord::Result RRecord::StartRecording() {
    if (const Result result = OpenRecordPrepare()) return result;
    if (const Result result = AllocateBuffers()) return result;
    return StartRecord();
}

// The order matters: the reset makes the device return its buffers, unpreparing still needs the
// open handle, and closing comes last. Only the result of closing is returned, though earlier
// failures have shown their alerts.
RRecord::Result RRecord::StopRecording() {
    Stop();
    UnprepareAll();
    return Close();
}

RRecord::Result RRecord::OpenRecordPrepare() {
    if (mWaveIn) return 0;
    const auto callback = [this](waveInHandle, waveInMessage message, std::uintptr_t, WAVEHDR* header, std::uint32_t) {
        Filled(message, header);
    };
    if (waveInOpen(&mWaveIn, kWaveAnyDevice, &mFormat, callback, 0, kWaveCallbackFunction) != 0) {
        mWaveIn = nullptr;
        return Failed("waveInOpen FAILED in OpenRecordPrepare()");
    }
    return 0;
}

RRecord::Result RRecord::Close() {
    // The handle is cleared before closing, so a second call finds no device and returns 0.
    const waveInHandle device = std::exchange(mWaveIn, nullptr);
    if (device && waveInClose(device) != 0) return Failed("waveInClose FAILED in Close()");
    return 0;
}

RRecord::Result RRecord::StartRecord() {
    if (!mWaveIn) return Failed("NULL == mWaveIn in Start()");
    if (waveInStart(mWaveIn) != 0) return Failed("waveInStart FAILED in StartRecord()");
    mStarted = true;
    return 0;
}

RRecord::Result RRecord::Stop() {
    if (mWaveIn && waveInReset(mWaveIn) != 0) return Failed("waveInReset FAILED in Stop()");
    return 0;
}

RRecord::Result RRecord::Prepare(WAVEHDR& header) {
    if (waveInPrepareHeader(mWaveIn, &header, sizeof header) != 0)
        return Failed("waveInPrepareHeader FAILED in Prepare()");
    return 0;
}

RRecord::Result RRecord::Unprepare(WAVEHDR& header) {
    // The flag lets FreeBuffers run after StopRecording without unpreparing a header twice.
    if ((header.flags & WAVEHDR::kPrepared) && waveInUnPrepareHeader(mWaveIn, &header, sizeof header) != 0)
        return Failed("waveInUnPrepareHeader FAILED in Unprepare()");
    return 0;
}

RRecord::Result RRecord::AddBuffer(WAVEHDR& header) {
    if (waveInAddBuffer(mWaveIn, &header, sizeof header) != 0) return Failed("waveInAddBuffer FAILED in AddBuffer()");
    return 0;
}

// A buffer that the device refuses fails the queue, so that one fault gives one alert and not thousands. The refused
// buffer was never queued, so it is simply let go.
RRecord::Result RRecord::GetBuffer(std::uint32_t size) {
    // Each buffer has its own allocation, because the device keeps the header's address while
    // mBuffers grows and moves its elements.
    auto buffer = std::make_unique<Buffer>();
    buffer->data.assign(size, std::byte{0});
    buffer->header = {.data = buffer->data.data(), .bufferLength = size};
    if (Prepare(buffer->header) || AddBuffer(buffer->header)) return 1;
    mBuffers.push_back(std::move(buffer));
    return 0;
}

RRecord::Result RRecord::AllocateBuffers() {
    Result result = 0;
    // Thirty seconds at 88200 bytes a second are 2646000 bytes: 2583 full buffers and a last one
    // of 1008 bytes.
    for (std::uint32_t i = 0; i < mTotalBytes / kBufferSize && result == 0; ++i) result = GetBuffer(kBufferSize);
    if (result == 0 && mTotalBytes % kBufferSize != 0) result = GetBuffer(mTotalBytes % kBufferSize);
    if (result != 0) {
        FreeBuffers();
        mOutstanding = 0;
        return result;
    }
    // Set before StartRecord, so the countdown in Filled starts from the full queue.
    mOutstanding = static_cast<std::uint32_t>(mBuffers.size());
    return 0;
}

void RRecord::UnprepareAll() {
    for (const auto& buffer : mBuffers) Unprepare(buffer->header);
}

void RRecord::FreeBuffers() {
    UnprepareAll();
    mBuffers.clear();
}

// On the input thread. Buffers that a stop gives back come without a header and are not counted.
void RRecord::Filled(waveInMessage message, WAVEHDR* header) {
    if (!mStarted || message != waveInMessage::kData || !header) return;
    if (--mOutstanding == 0) {
        mStarted = false;
        RecordingFinished() = true;
    }
}

const Bytes& RRecord::GetRecordedData() {
    // Stopping comes first so that the device no longer writes into the buffers being copied.
    StopRecording();
    mRecording.clear();
    for (const auto& buffer : mBuffers) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer->header.data);
        mRecording.insert(mRecording.end(), bytes, bytes + RecordedBytes(buffer->header));
    }
    if (mRecording.size() % 2 != 0) mRecording.push_back(0);
    // A further call without a new recording therefore returns an empty block. The returned
    // reference shows the contents of mRecording, which the next call replaces.
    mBuffers.clear();
    return mRecording;
}

}  // namespace Tintora
