#include "Gravix/audio/audioDevices.h"

#include "Gravix/audio/foundation/AUDeviceMonitor.h"
#include "platform/audio/Speaker.h"
#include "platform/base/Immortal.h"

namespace {

struct Monitors {
    AUDeviceMonitor output{AUHardwareDevice::kOutputDeviceID, kAUAudioOutputDeviceObject};
    AUDeviceMonitor input{AUHardwareDevice::kInputDeviceID, kAUAudioInputDeviceObject};
};

Monitors& GetMonitors() {
    return platform::Immortal<Monitors>();
}

}  // namespace

void audioStartDeviceMonitor() {
    platform::OpenSpeaker([](bool /*present*/) {
        audioGetOutputDeviceMonitor().PropertyChanged(0, false, AUHardwareDevice::kDeviceIsAlive);
    });
}

void audioStopDeviceMonitor() {
    platform::CloseSpeaker();
}

AUDeviceMonitor& audioGetOutputDeviceMonitor() {
    return GetMonitors().output;
}

AUDeviceMonitor& audioGetInputDeviceMonitor() {
    return GetMonitors().input;
}

bool audioIsOutputDeviceAlive() {
    return audioGetOutputDeviceMonitor().IsAlive();
}

bool audioIsInputDeviceAlive() {
    return audioGetInputDeviceMonitor().IsAlive();
}
