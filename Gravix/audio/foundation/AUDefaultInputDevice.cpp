/*
 * Connects the virtual IOProc to the hardware device's handler.
 */
#include "Gravix/audio/foundation/AUDefaultInputDevice.h"

bool AUDefaultInputDevice::InstallIOProc() {
    AUHardwareDevice* device = GetDevice();
    return device && device->InstallIOProc([this](std::span<const float> input) { IOProc(input); });
}

void AUDefaultInputDevice::RemoveIOProc() {
    // GetDevice() would give null for a device that has died, and its handler would stay
    // installed.
    if (AUHardwareDevice* device = AUHardwareDeviceManager::GetDefaultManager().GetDevice(GetDeviceID()))
        device->RemoveIOProc();
}
