#include "Gravix/audio/foundation/AUHardwareDeviceManager.h"

#include "platform/base/Immortal.h"

AUHardwareDeviceManager& AUHardwareDeviceManager::GetDefaultManager() {
    return platform::Immortal<AUHardwareDeviceManager>();
}

AUHardwareDevice* AUHardwareDeviceManager::GetDefaultOutputDevice() {
    return mOutput.IsAlive() ? &mOutput : nullptr;
}

AUHardwareDevice* AUHardwareDeviceManager::GetDefaultInputDevice() {
    return mInput.IsAlive() ? &mInput : nullptr;
}

AUHardwareDevice* AUHardwareDeviceManager::GetDevice(std::uint32_t id) {
    if (id == mOutput.GetDeviceID()) return &mOutput;
    if (id == mInput.GetDeviceID()) return &mInput;
    return nullptr;
}
