#include "Gravix/audio/audioDevices.h"

#include "Gravix/additions/CANotificationCenter.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/Speaker.h"

void audioStartDeviceMonitor() {
    platform::OpenSpeaker([](bool present) {
        CANotificationCenter::GetDefaultCenter().PostNotification(
            {present ? kAUAudioDidReviveNotification : kAUAudioDidDieNotification, kAUAudioOutputDeviceObject});
    });
}

void audioStopDeviceMonitor() {
    platform::CloseSpeaker();
}

bool audioIsOutputDeviceAlive() {
    return platform::IsSoundCardPresent();
}

bool audioIsInputDeviceAlive() {
    return platform::Microphone::IsPresent();
}
