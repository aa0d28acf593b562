/*
 * Puts the recording calls on top of the one shared microphone. A client opens it, prepares and
 * queues its buffers, starts, stops and closes. A single static record tells whether the
 * microphone is open and under which device ID, and Finish stores a call's result there for
 * waveInGetLastResult. Errors thrown by the device are turned into result codes by Guarded.
 */
#include "Gravix/audio/recording/waveIn.h"

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/audioDevices.h"
#include "Gravix/audio/audioErrors.h"
#include "Gravix/audio/foundation/AUHardwareDeviceManager.h"
#include "Gravix/audio/recording/GXWaveInDevice.h"
#include "platform/audio/AUBase.h"

namespace {

struct RecordingState {
    waveInResult lastResult = 0;
    bool open = false;
    std::int64_t deviceID = -1;
    GXWaveInDevice* device = nullptr;
};

RecordingState sState;

waveInResult Finish(waveInResult result) {
    return sState.lastResult = result;
}

// A code that the function returns is passed on as it is, while a thrown status goes through
// audioMapError first.
template <typename Function>
waveInResult Guarded(Function function) {
    waveInResult result = 0;
    const Status status = CatchStatus([&] { result = function(); });
    return Finish(status == kNoError ? result : static_cast<waveInResult>(audioMapError(status)));
}

// The handle is always the same shared device, so the open flag is what makes one from before a
// close invalid.
bool IsOpenDevice(waveInHandle handle) {
    return sState.open && handle == sState.device;
}

}  // namespace

std::optional<platform::AudioFormat> audioWaveFormatToStreamFormat(const WAVEFORMAT& format, WaveFormatBits bits,
                                                                   bool bigEndian) {
    if (format.formatTag != WAVEFORMAT::kPcm) return std::nullopt;
    const int channels = format.channels;
    // By block alignment, 4 bytes for 2 channels give 4 / 2 * 8 = 16 bits. Zero channels give 0
    // bits instead of a division by zero, and the device then refuses the format.
    const int bitsPerChannel = bits == WaveFormatBits::kByBitsPerSample ? format.bitsPerSample
                               : channels > 0                           ? format.blockAlign / channels * 8
                                                                        : 0;
    return platform::AudioFormat{.sampleRate = static_cast<int>(format.samplesPerSec),
                                 .channels = channels,
                                 .bits = bitsPerChannel,
                                 .isFloat = false,
                                 .isBigEndian = bigEndian};
}

waveInResult waveInOpen(waveInHandle* handle, unsigned /*device*/, const WAVEFORMAT* format, waveInProc callback,
                        std::uintptr_t instance, unsigned flags) {
    if (!audioIsInputDeviceAlive()) return Finish(kWaveNoDevice);
    if (!format) return Finish(kWaveBadFormat);
    const std::optional<platform::AudioFormat> stream =
        audioWaveFormatToStreamFormat(*format, WaveFormatBits::kByBlockAlign, true);
    // A query tries the format on the device and tears it down again. That would disturb an open
    // device, so the answer is then yes without a trial. A query for another format tag falls
    // through but cannot open anything, because stream is empty for it.
    if ((flags & kWaveFormatQuery) && format->formatTag == WAVEFORMAT::kPcm) {
        if (sState.open) return Finish(kNoError);
        GXWaveInDevice& device = GXWaveInDevice::GetInstance();
        const Status status = CatchStatus([&] { device.SetFormat(*stream); });
        device.TearDown();
        return Finish(status == kNoError ? kNoError : kWaveBadFormat);
    }
    return Guarded([&]() -> waveInResult {
        if (sState.open) {
            // The caller gets the handle in use along with the error.
            if (handle) *handle = sState.device;
            return kWaveAlreadyOpen;
        }
        if (!AUHardwareDeviceManager::GetDefaultManager().GetDefaultInputDevice()) {
            if (handle) *handle = nullptr;
            return kWaveNoDevice;
        }
        GXWaveInDevice& device = GXWaveInDevice::GetInstance();
        if (!stream) throw CAException(platform::kAudioFormatNotSupported);
        // With no callback set, the opened message that Initialize sends reaches nobody, and a
        // format that is refused leaves no callback behind.
        device.SetCallback({}, 0);
        device.SetFormat(*stream);
        device.SetCallback(std::move(callback), instance);
        // The device ID is kept so that waveInStart can tell whether the input is still the one
        // that was opened.
        sState = {.open = true, .deviceID = device.GetDeviceID(), .device = &device};
        if (handle) *handle = &device;
        return kNoError;
    });
}

waveInResult waveInClose(waveInHandle handle) {
    // With nothing open, closing succeeds even for a null handle.
    if (!sState.open) return Finish(kNoError);
    if (!handle) return Finish(kWaveInvalidHandle);
    if (handle->IsRunning()) return Finish(kWaveStillRecording);
    // TearDown comes first because its closed message still needs the callback. The queue is
    // emptied as well, so that the device keeps no pointers to buffers that the client may free
    // after closing.
    handle->TearDown();
    handle->ClearQueue();
    handle->SetCallback({}, 0);
    // This resets lastResult too, so Finish has to come after it.
    sState = {};
    return Finish(kNoError);
}

waveInResult waveInPrepareHeader(waveInHandle /*handle*/, WAVEHDR* header, std::size_t /*size*/) {
    if (!header) return Finish(kWaveUnprepared);
    // The handle is not looked at, so a buffer can be prepared before the device is opened.
    GXWaveInDevice::GetInstance().PrepareBuffer(*header);
    return Finish(kNoError);
}

waveInResult waveInUnPrepareHeader(waveInHandle handle, WAVEHDR* header, std::size_t /*size*/) {
    if (!handle) return Finish(kWaveInvalidHandle);
    if (handle->IsRunning()) return Finish(kWaveStillRecording);
    if (header) {
        header->reserved = 0;
        // The buffer stays in the queue if it was there, and Start then throws kWaveUnprepared
        // until it is prepared again.
        header->flags &= ~WAVEHDR::kPrepared;
    }
    return Finish(kNoError);
}

waveInResult waveInAddBuffer(waveInHandle handle, WAVEHDR* header, std::size_t /*size*/) {
    if (!handle) return Finish(kWaveInvalidHandle);
    if (!header || !(header->flags & WAVEHDR::kPrepared)) return Finish(kWaveUnprepared);
    handle->AddBuffer(*header);
    return Finish(kNoError);
}

waveInResult waveInStart(waveInHandle handle) {
    if (!handle || !IsOpenDevice(handle) || handle->GetDeviceID() != sState.deviceID) return Finish(kWaveInvalidHandle);
    return Guarded([&] {
        handle->Start();
        return kNoError;
    });
}

waveInResult waveInReset(waveInHandle handle) {
    if (!handle) return Finish(kWaveInvalidHandle);
    return Guarded([&] {
        // Stop leaves the buffers queued, so a later waveInStart records into them again from the
        // first. If nothing is recording, this does nothing and succeeds.
        handle->Stop();
        return kNoError;
    });
}

waveInResult waveInStop(waveInHandle handle) {
    return waveInReset(handle);
}

waveInResult waveInGetID(waveInHandle handle, std::uint16_t* id) {
    if (!handle) return Finish(kWaveInvalidHandle);
    if (id) *id = static_cast<std::uint16_t>(handle->GetDeviceID());
    return Finish(kNoError);
}

waveInResult waveInGetPosition(waveInHandle handle, WAVETIME* time) {
    if (!handle) return Finish(kWaveInvalidHandle);
    // The position is given in samples whatever type the caller had set. It is cut to 32 bits, so
    // at 44100 Hz it wraps to 0 after about 27 hours.
    if (time) *time = {WAVETIME::kSamples, static_cast<std::uint32_t>(handle->GetPosition())};
    return Finish(kNoError);
}

waveInResult waveInReserved() {
    return 0;
}

waveInResult waveInGetLastResult() {
    return sState.lastResult;
}
