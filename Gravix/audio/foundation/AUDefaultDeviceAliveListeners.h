/*
 * Binds the generic listener to the output and the input selector. Each constructor passes the
 * current default to the base, which then registers for changes; from then on the callback
 * refreshes the ID through GetUpdatedDeviceID.
 */
#pragma once

#include "Gravix/audio/foundation/AUAudioAliveListener.h"

// Follows the default output device.
class AUDefaultOutputDeviceAliveListener : public AUAudioAliveListener<AUHardwareDeviceManager::kDefaultOutputDevice> {
protected:
    // The manager is asked directly because GetUpdatedDeviceID cannot be used before the base is
    // constructed.
    AUDefaultOutputDeviceAliveListener()
        : AUAudioAliveListener(kAUAudioOutputDeviceObject,
                               AUHardwareDeviceManager::GetDefaultManager().GetDefaultDeviceID(
                                   AUHardwareDeviceManager::kDefaultOutputDevice)) {}

    std::uint32_t GetUpdatedDeviceID() const override {
        return AUHardwareDeviceManager::GetDefaultManager().GetDefaultDeviceID(
            AUHardwareDeviceManager::kDefaultOutputDevice);
    }
};

// Follows the default input device.
class AUDefaultInputDeviceAliveListener : public AUAudioAliveListener<AUHardwareDeviceManager::kDefaultInputDevice> {
protected:
    AUDefaultInputDeviceAliveListener()
        : AUAudioAliveListener(kAUAudioInputDeviceObject,
                               AUHardwareDeviceManager::GetDefaultManager().GetDefaultDeviceID(
                                   AUHardwareDeviceManager::kDefaultInputDevice)) {}

    // The callback compares this answer with the previous ID: from 2 to 0 is a death, from 0 to 2
    // a revival.
    std::uint32_t GetUpdatedDeviceID() const override {
        return AUHardwareDeviceManager::GetDefaultManager().GetDefaultDeviceID(
            AUHardwareDeviceManager::kDefaultInputDevice);
    }
};
