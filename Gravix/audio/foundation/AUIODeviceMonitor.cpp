/*
 * Keeps one shared monitor object, whose start and stop switch the watching in the default device
 * manager.
 */
#include "Gravix/audio/foundation/AUIODeviceMonitor.h"

#include "platform/base/Immortal.h"

AUIODeviceMonitor& AUIODeviceMonitor::GetSharedInstance() {
    return platform::Immortal<AUIODeviceMonitor>();
}

void AUIODeviceMonitor::Start() {
    AUHardwareDeviceManager::GetDefaultManager().StartWatching();
}

void AUIODeviceMonitor::Stop() {
    AUHardwareDeviceManager::GetDefaultManager().StopWatching();
}
