#pragma once

#include "Gravix/audio/foundation/AUHardwareDevice.h"

// The default output and input devices of the process.
class AUHardwareDeviceManager {
public:
    static AUHardwareDeviceManager& GetDefaultManager();

    // Null while there is none.
    AUHardwareDevice* GetDefaultOutputDevice();
    AUHardwareDevice* GetDefaultInputDevice();
    // Null for an identifier that names neither.
    AUHardwareDevice* GetDevice(std::uint32_t id);

private:
    AUHardwareDevice mOutput{AUHardwareDevice::kOutputDeviceID, false};
    AUHardwareDevice mInput{AUHardwareDevice::kInputDeviceID, true};
};
