#pragma once

// Whether there is a sound card and a microphone. Sounds play on, unheard, while the sound card is gone. The death and
// revival notices (AUDeviceMonitor.h) are posted on the default notification centre, on a thread of the audio layer.

class AUDeviceMonitor;

// These two also open and close the output.
void audioStartDeviceMonitor();
void audioStopDeviceMonitor();

AUDeviceMonitor& audioGetOutputDeviceMonitor();
AUDeviceMonitor& audioGetInputDeviceMonitor();
bool audioIsOutputDeviceAlive();
bool audioIsInputDeviceAlive();
