/*
 * Looks the device up anew on each call, so no pointer is kept here.
 */
#include "Gravix/audio/foundation/AUDefaultDevice.h"

AUHardwareDevice* AUDefaultDevice::GetDevice() const {
    AUHardwareDevice* device = AUHardwareDeviceManager::GetDefaultManager().GetDevice(mDeviceID);
    return device && device->IsAlive() ? device : nullptr;
}
