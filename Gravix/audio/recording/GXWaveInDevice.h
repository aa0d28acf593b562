#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Gravix/additions/CAGuard.h"
#include "Gravix/audio/foundation/AUDefaultInputDevice.h"
#include "Gravix/audio/recording/waveIn.h"
#include "platform/audio/Resampler.h"

// The one microphone of the program, shared by every client of the recording calls. It opens the default input only
// while it records, converts what it hears to the client's format and writes it into the client's buffers in queue
// order.
class GXWaveInDevice : public AUDefaultInputDevice {
public:
    static GXWaveInDevice& GetInstance();

    // Throws a CAException when the format cannot be recorded.
    void SetFormat(const platform::AudioFormat& format);
    // Sets up the conversion into the client's format and sends the opened message to a client that has one.
    void Initialize() override;
    // Sends the closed message to a client that has one.
    void TearDown() override;
    void SetCallback(waveInProc callback, std::uintptr_t instance);

    // The microphone's thread reads a queued buffer's flags and link, so a client changes them only through here.
    void PrepareBuffer(WAVEHDR& header);
    void AddBuffer(WAVEHDR& header);
    void ClearQueue();
    // Throws with kWaveUnprepared for a queued buffer that is not prepared.
    bool Start() override;
    void Stop() override;
    bool IsRunning() const { return mIOProcInstalled; }
    std::int64_t GetPosition() const;

private:
    GXWaveInDevice() = default;
    // What the microphone heard, on its thread.
    void IOProc(std::span<const float> mono) override;
    // A failure leaves the handler out and the microphone closed.
    bool InstallIOProc() override;
    void RemoveIOProc() override;
    // The most frames that the resampler gives for that many heard ones.
    std::size_t ConvertedFrames(std::int64_t heardFrames) const;
    void Write(float sample);
    // The first queued buffer from `header` on that has not been filled since its client last queued it.
    static WAVEHDR* Unfilled(WAVEHDR* header);
    void Send(waveInMessage message, WAVEHDR* header, std::uint32_t bytes);

    mutable CAGuard mBufferGuard{"GXWaveInDevice::mBufferGuard"};
    platform::AudioFormat mFormat;
    waveInProc mCallback;
    std::uintptr_t mCallbackInstance = 0;
    // From the rate that the microphone hears to the client's; none when they agree.
    std::optional<platform::Resampler> mConverter;
    std::vector<float> mConverted;
    // Of what one call of the input gives, so that the input thread never allocates.
    std::size_t mMaxChunkBytes = 0;
    bool mIOProcInstalled = false;
    WAVEHDR* mFirst = nullptr;
    WAVEHDR* mCurrent = nullptr;
    std::uint32_t mWritePosition = 0;
    std::int64_t mTime = 0;
    bool mRunning = false;
};
