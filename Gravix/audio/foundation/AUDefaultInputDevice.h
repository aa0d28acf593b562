#pragma once

#include <span>

#include "Gravix/audio/foundation/AUDefaultDevice.h"

// The default input, open only while started. Its handler runs on the input thread.
class AUDefaultInputDevice : public AUDefaultDevice {
public:
    static std::uint32_t GetDefaultInputDeviceID() { return AUHardwareDevice::kInputDeviceID; }

    explicit AUDefaultInputDevice(std::uint32_t id = GetDefaultInputDeviceID()) : AUDefaultDevice(id) {}

    virtual void Initialize() {}
    virtual void TearDown() { Stop(); }
    // False when there is no input to open.
    virtual bool Start() { return InstallIOProc(); }
    // Afterwards IOProc is no longer called.
    virtual void Stop() { RemoveIOProc(); }

protected:
    // One slice of what the input heard.
    virtual void IOProc(std::span<const float> input) = 0;
    // The handler is what opens the input: false when it cannot be opened.
    virtual bool InstallIOProc();
    virtual void RemoveIOProc();
};
