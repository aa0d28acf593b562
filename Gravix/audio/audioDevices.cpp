/*
 * Starts and stops the watch on the sound devices and passes their notices from the default
 * notification centre to the distributed notifications. The address of sForwarder is the observer
 * for both devices, so one removal ends both registrations.
 */
#include "Gravix/audio/audioDevices.h"

#include "Gravix/additions/CANotificationCenter.h"
#include "Gravix/audio/foundation/AUIODeviceMonitor.h"
#include "platform/system/DistributedNotifications.h"

namespace {

// The observer of the forwarding.
const int sForwarder = 0;

}  // namespace

void audioStartDeviceMonitor() {
    AUIODeviceMonitor::GetSharedInstance().Start();
    CANotificationCenter& center = CANotificationCenter::GetDefaultCenter();
    // Without this, a second start would register the forwarder again, and each notice could be
    // passed on twice.
    center.RemoveObserver(&sForwarder);
    center.AddObserver(&sForwarder, audioForwardDeviceNotification, CANotificationCenter::EveryName,
                       kAUAudioInputDeviceObject);
    center.AddObserver(&sForwarder, audioForwardDeviceNotification, CANotificationCenter::EveryName,
                       kAUAudioOutputDeviceObject);
}

void audioStopDeviceMonitor() {
    // The forwarder goes first, so that nothing the monitor posts while it stops is passed on.
    CANotificationCenter::GetDefaultCenter().RemoveObserver(&sForwarder);
    AUIODeviceMonitor::GetSharedInstance().Stop();
}

// Only the two devices' notices come here, and their sender is the device's object name.
void audioForwardDeviceNotification(const CANotification& notification) {
    platform::PostNotification(
        {std::string(notification.name), static_cast<const char*>(notification.object), notification.userInfo});
}

bool audioIsOutputDeviceAlive() {
    return AUIODeviceMonitor::GetSharedInstance().GetOutputMonitor().IsAlive();
}

bool audioIsInputDeviceAlive() {
    return AUIODeviceMonitor::GetSharedInstance().GetInputMonitor().IsAlive();
}
