#pragma once

#include <cstdint>
#include <string_view>

// What the device monitors post on the default notification centre, with the device's object as the sender.
inline constexpr std::string_view kAUAudioDidDieNotification = "AUAudioDidDieNotification";
inline constexpr std::string_view kAUAudioDidReviveNotification = "AUAudioDidReviveNotification";
inline constexpr std::string_view kAUAudioDidChangeNotification = "AUAudioDidChangeNotification";
inline constexpr char kAUAudioOutputDeviceObject[] = "AUAudioOutputDeviceObject";
inline constexpr char kAUAudioInputDeviceObject[] = "AUAudioInputDeviceObject";

// Answers whether the default device of one direction is there. Its answers are single words that the audio layer's
// thread updates: a query may see the old or the new one.
class AUDeviceMonitor {
public:
    AUDeviceMonitor() = default;
    AUDeviceMonitor(const AUDeviceMonitor&) = delete;
    AUDeviceMonitor& operator=(const AUDeviceMonitor&) = delete;
    virtual ~AUDeviceMonitor() = default;

    virtual bool IsAlive() const = 0;
    // 0 while there is no device.
    virtual std::uint32_t GetDeviceID() const = 0;
};
