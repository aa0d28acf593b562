/*
 * Turns a change of the alive property into a revival or death notice, as IsAlive answers then.
 */
#include "Gravix/audio/foundation/AUDeviceMonitor.h"

void AUDeviceMonitor::PropertyChanged(std::uint32_t /*channel*/, bool /*isInput*/, platform::FourCC property) {
    if (property == AUHardwareDevice::kDeviceIsAlive)
        PostNotification(IsAlive() ? kAUAudioDidReviveNotification : kAUAudioDidDieNotification);
}
