#pragma once

#include <string_view>

#include "Gravix/audio/foundation/AUDefaultDevice.h"
#include "Gravix/audio/foundation/AUDeviceNotifyPoster.h"

inline constexpr std::string_view kAUAudioDidDieNotification = "AUAudioDidDieNotification";
inline constexpr std::string_view kAUAudioDidReviveNotification = "AUAudioDidReviveNotification";
inline constexpr char kAUAudioOutputDeviceObject[] = "AUAudioOutputDeviceObject";
inline constexpr char kAUAudioInputDeviceObject[] = "AUAudioInputDeviceObject";

// Watches whether one device is there, and tells when it goes or comes back.
class AUDeviceMonitor : public AUDefaultDevice, private AUDeviceNotifyPoster {
public:
    AUDeviceMonitor(std::uint32_t id, const char* object) : AUDefaultDevice(id), AUDeviceNotifyPoster(object) {}

    bool IsAlive() const { return GetDevice() != nullptr; }
    using AUDeviceNotifyPoster::GetNotificationObject;
    // A change of the alive property posts the death or revival notice.
    void PropertyChanged(std::uint32_t channel, bool isInput, platform::FourCC property) override;
};
