#pragma once

// Whether there is a sound card and a microphone. Sounds play on, unheard, while the sound card is gone.

#include <string_view>

// Posted on the default notification centre, on a thread of the audio layer, when the sound card goes or comes back.
inline constexpr std::string_view kAUAudioDidDieNotification = "AUAudioDidDieNotification";
inline constexpr std::string_view kAUAudioDidReviveNotification = "AUAudioDidReviveNotification";
inline constexpr char kAUAudioOutputDeviceObject[] = "AUAudioOutputDeviceObject";

// These two also open and close the output.
void audioStartDeviceMonitor();
void audioStopDeviceMonitor();

bool audioIsOutputDeviceAlive();
bool audioIsInputDeviceAlive();
