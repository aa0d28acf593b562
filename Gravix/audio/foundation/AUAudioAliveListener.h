#pragma once

#include <atomic>

#include "Gravix/audio/foundation/AUDeviceMonitor.h"
#include "Gravix/audio/foundation/AUDeviceNotifyPoster.h"
#include "Gravix/audio/foundation/AUHardwareDeviceManager.h"

// Follows the default device that the hardware property `Selector` names, and posts its death, revival or change.
template <platform::FourCC Selector>
class AUAudioAliveListener : private AUDeviceNotifyPoster {
public:
    // The hardware's callback: always 0. Only the listener's own selector counts.
    [[nodiscard]] static platform::Status HardwarePropertyListener(platform::FourCC selector, void* listener) {
        auto* self = static_cast<AUAudioAliveListener*>(listener);
        if (!self || selector != Selector) return platform::kNoError;
        const bool wasAlive = self->mDeviceID != 0;
        self->mDeviceID = self->GetUpdatedDeviceID();
        const bool isAlive = self->mDeviceID != 0;
        // The hook runs first, so that observers find the owner's state up to date.
        if (wasAlive == isAlive) {
            self->DeviceDidChange();
            self->PostNotification(kAUAudioDidChangeNotification);
        } else if (isAlive) {
            self->DeviceDidRevive();
            self->PostNotification(kAUAudioDidReviveNotification);
        } else {
            self->DeviceDidDie();
            self->PostNotification(kAUAudioDidDieNotification);
        }
        return platform::kNoError;
    }

    AUAudioAliveListener(const AUAudioAliveListener&) = delete;
    AUAudioAliveListener& operator=(const AUAudioAliveListener&) = delete;

protected:
    // Starts listening, with the device that is the default now.
    AUAudioAliveListener(const char* object, std::uint32_t deviceID)
        : AUDeviceNotifyPoster(object), mDeviceID(deviceID) {
        AUHardwareDeviceManager::GetDefaultManager().AddPropertyListener(Selector, &HardwarePropertyListener, this);
    }
    virtual ~AUAudioAliveListener() {
        AUHardwareDeviceManager::GetDefaultManager().RemovePropertyListener(Selector, &HardwarePropertyListener, this);
    }

    using AUDeviceNotifyPoster::GetNotificationObject;
    // The device that is the default now; 0 when there is none.
    virtual std::uint32_t GetUpdatedDeviceID() const = 0;
    virtual void DeviceDidChange() {}
    virtual void DeviceDidRevive() { DeviceDidChange(); }
    virtual void DeviceDidDie() { DeviceDidChange(); }

    // 0 while there is no device.
    std::atomic<std::uint32_t> mDeviceID;
};
