#pragma once

// Whether there is a sound card and a microphone. Sounds play on, unheard, while the sound card is gone. The monitors
// post the devices' death, revival and change (AUDeviceMonitor.h) on the default notification centre, on a thread of
// the audio layer; while the monitoring runs, each of those notices is also posted on the program's distributed
// notifications, which are delivered on the main thread.

struct CANotification;

// These two also open and close the output.
void audioStartDeviceMonitor();
void audioStopDeviceMonitor();
// The observer that passes a device notice on to the distributed notifications.
void audioForwardDeviceNotification(const CANotification& notification);

bool audioIsOutputDeviceAlive();
bool audioIsInputDeviceAlive();
