#pragma once

#include <vector>

#include "Gravix/additions/CAMutex.h"
#include "Gravix/audio/foundation/AUHardwareDevice.h"
#include "platform/base/Status.h"

// The default output and input devices of the process, and who hears of them coming and going.
class AUHardwareDeviceManager {
public:
    // Told on the audio layer's own thread that the default device of the selector went, came or changed.
    using PropertyListener = platform::Status (*)(platform::FourCC selector, void* context);
    // Hardware properties: which device is the default output and the default input.
    static constexpr platform::FourCC kDefaultOutputDevice = "dOut"_cc;
    static constexpr platform::FourCC kDefaultInputDevice = "dIn "_cc;

    static AUHardwareDeviceManager& GetDefaultManager();

    // Null while there is none.
    AUHardwareDevice* GetDefaultOutputDevice();
    AUHardwareDevice* GetDefaultInputDevice();
    // 0 while there is none.
    std::uint32_t GetDefaultDeviceID(platform::FourCC selector);
    // Null for an identifier that names neither.
    AUHardwareDevice* GetDevice(std::uint32_t id);

    // A listener may be added once for each selector and context.
    void AddPropertyListener(platform::FourCC selector, PropertyListener listener, void* context);
    void RemovePropertyListener(platform::FourCC selector, PropertyListener listener, void* context);
    // Opens the output and watches both devices, until StopWatching.
    void StartWatching();
    void StopWatching();
    // Tells the listeners of the selector, on the calling thread.
    void HardwarePropertyChanged(platform::FourCC selector);

private:
    struct Listening {
        platform::FourCC selector;
        PropertyListener listener;
        void* context;
        friend bool operator==(const Listening&, const Listening&) = default;
    };

    AUHardwareDevice mOutput{AUHardwareDevice::kOutputDeviceID, false};
    AUHardwareDevice mInput{AUHardwareDevice::kInputDeviceID, true};
    // Held while a listener is told, so that one that is removed is not told afterwards.
    CAMutex mListenersGuard{"AUHardwareDeviceManager::mListenersGuard"};
    std::vector<Listening> mListeners;
};
