// Records the microphone into memory for the sound panel, which owns at most one at a time. Every buffer for the
// longest recording is queued before it starts, so that the input thread only fills them; stopping joins them into
// one block of raw samples in the format that Setup agreed with the device.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Gravix/audio/recording/waveIn.h"

namespace Tintora {

class RRecord {
public:
    using Result = int;  // 0, or 1 after a failure that has been shown.
    static constexpr std::uint32_t kBufferSize = 1024;

    RRecord() = default;
    RRecord(const RRecord&) = delete;
    RRecord& operator=(const RRecord&) = delete;
    virtual ~RRecord();

    // Finds a format that the device records, trying others when the one asked for is refused, and writes it back.
    [[nodiscard]] waveInResult Setup(std::uint32_t seconds, std::uint32_t& rate, std::uint16_t& bits,
                                     std::uint16_t channels);
    [[nodiscard]] Result StartRecording();
    Result StopRecording();
    // Stops, and joins what was recorded. Empty when nothing was; the size is always even.
    const Bytes& GetRecordedData();

    std::uint32_t GetTotalBytes() const { return mTotalBytes; }
    std::size_t GetBufferCount() const { return mBuffers.size(); }
    bool IsRecording() const { return mStarted; }
    // Set on the input thread when the last buffer is full; the panel clears it.
    static std::atomic<bool>& RecordingFinished();

protected:
    // Each queues one buffer; the first failure stops the queue. Tests fail the n-th.
    virtual Result GetBuffer(std::uint32_t size);

private:
    struct Buffer {
        WAVEHDR header;
        std::vector<std::byte> data;
    };

    Result OpenRecordPrepare();
    Result Close();
    Result StartRecord();
    Result Stop();
    Result Prepare(WAVEHDR& header);
    Result Unprepare(WAVEHDR& header);
    Result AddBuffer(WAVEHDR& header);
    Result AllocateBuffers();
    void UnprepareAll();
    void FreeBuffers();
    void Filled(waveInMessage message, WAVEHDR* header);

    waveInHandle mWaveIn = nullptr;
    WAVEFORMAT mFormat{};
    std::vector<std::unique_ptr<Buffer>> mBuffers;
    std::uint32_t mTotalBytes = 0;
    Bytes mRecording;
    std::atomic<bool> mStarted = false;
    std::atomic<std::uint32_t> mOutstanding = 0;
};

}  // namespace Tintora
