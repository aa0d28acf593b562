#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Microphone.h"
#include "platform/base/FourCC.h"

// The sound card's output or the microphone, as the device manager has them.
class AUHardwareDevice {
public:
    // Called on the input thread with one slice of mono samples at a time.
    using IOProc = std::function<void(std::span<const float>)>;

    static constexpr std::uint32_t kOutputDeviceID = 1;
    static constexpr std::uint32_t kInputDeviceID = 2;

    AUHardwareDevice(std::uint32_t id, bool isInput) : mDeviceID(id), mIsInput(isInput) {}
    AUHardwareDevice(const AUHardwareDevice&) = delete;
    AUHardwareDevice& operator=(const AUHardwareDevice&) = delete;
    ~AUHardwareDevice();

    std::uint32_t GetDeviceID() const { return mDeviceID; }
    bool IsInput() const { return mIsInput; }
    bool IsAlive() const;

    // Only an input has a handler. False when the device could not be opened; the handler is then not called.
    bool InstallIOProc(IOProc proc);
    // Afterwards the handler is no longer called.
    void RemoveIOProc();
    // What the handler gets.
    platform::AudioFormat GetInputFormat() const { return {.channels = 1}; }
    // Frames in each call of the handler, or each slice that the output pulls.
    std::int64_t GetIOBufferSize() const { return platform::kSliceFrames; }

private:
    const std::uint32_t mDeviceID;
    const bool mIsInput;
    std::unique_ptr<platform::Microphone> mMicrophone;
};
