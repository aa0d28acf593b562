#include "Gravix/audio/foundation/AUDefaultInputDevice.h"

bool AUDefaultInputDevice::Start() {
    if (mStarted) return true;
    AUHardwareDevice* device = GetDevice();
    mStarted = device && device->InstallIOProc([this](std::span<const float> input) { IOProc(input); });
    return mStarted;
}

void AUDefaultInputDevice::Stop() {
    if (!mStarted) return;
    mStarted = false;
    if (AUHardwareDevice* device = AUHardwareDeviceManager::GetDefaultManager().GetDevice(GetDeviceID()))
        device->RemoveIOProc();
}
