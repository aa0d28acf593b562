#pragma once

#include <cstdint>

#include "Gravix/audio/foundation/AUHardwareDeviceManager.h"

// A user of one device, by its identifier.
class AUDefaultDevice {
public:
    explicit AUDefaultDevice(std::uint32_t id) : mDeviceID(id) {}
    AUDefaultDevice(const AUDefaultDevice&) = delete;
    AUDefaultDevice& operator=(const AUDefaultDevice&) = delete;
    virtual ~AUDefaultDevice() = default;

    std::uint32_t GetDeviceID() const { return mDeviceID; }
    // Null while the device is not there.
    AUHardwareDevice* GetDevice() const;

private:
    const std::uint32_t mDeviceID;
};
