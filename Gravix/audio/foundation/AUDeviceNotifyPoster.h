#pragma once

#include <string_view>

// Posts a device's notices on the default notification centre, with the device's object as the sender.
class AUDeviceNotifyPoster {
public:
    explicit AUDeviceNotifyPoster(const char* object) : mObject(object) {}

    const char* GetNotificationObject() const { return mObject; }
    void PostNotification(std::string_view name) const;

private:
    const char* const mObject;
};
