#include "Gravix/audio/players/AUPlayerChild.h"

#include "Gravix/audio/graphs/GXPlayerRoot.h"

void AUPlayerChild::PlayTail(const platform::AudioSlice& tail) {
    Root().GetMixer().AddTail(GetBus(), tail);
}
