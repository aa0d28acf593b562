#include "Gravix/audio/players/AUPlayerChild.h"

#include "platform/audio/StereoMixer.h"

// Only the stereo mixer plays what is left of a sound after it has left its bus.
void AUPlayerChild::PlayTail(const platform::AudioSlice& tail) {
    if (auto* mixer = dynamic_cast<platform::StereoMixer*>(&MixerUnit()))
        mixer->AddTail(static_cast<int>(GetBus()), tail);
}
