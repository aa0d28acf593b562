/*
 * Pairs the notice's name with mObject, by which observers tell the devices apart.
 */
#include "Gravix/audio/foundation/AUDeviceNotifyPoster.h"

#include "Gravix/additions/CANotificationCenter.h"

void AUDeviceNotifyPoster::PostNotification(std::string_view name) const {
    CANotificationCenter::GetDefaultCenter().PostNotification({name, mObject});
}
