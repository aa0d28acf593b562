#pragma once

#include "Gravix/audio/foundation/AUDefaultDeviceMonitor.h"

// The monitors of the default output and input devices. The program keeps one, made on first use and never destroyed.
class AUIODeviceMonitor {
public:
    static AUIODeviceMonitor& GetSharedInstance();

    // Opens the output and watches both devices for their monitors.
    void Start();
    void Stop();

    AUOutputDeviceMonitor& GetOutputMonitor() { return mOutputMonitor; }
    AUInputDeviceMonitor& GetInputMonitor() { return mInputMonitor; }

private:
    AUOutputDeviceMonitor mOutputMonitor;
    AUInputDeviceMonitor mInputMonitor;
};
