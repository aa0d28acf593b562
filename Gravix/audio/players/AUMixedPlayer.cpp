#include "Gravix/audio/players/AUMixedPlayer.h"

#include <utility>

#include "Gravix/audio/graphs/GXPlayerRoot.h"
#include "Gravix/audio/units/QNDStereoPanUnit.h"

GXPlayerRoot& AUMixedPlayer::Root() const {
    if (!mRoot) throw CAException(kMissingObjectError);
    return *mRoot;
}

void AUMixedPlayer::AttachToRoot(GXPlayerRoot& root) {
    mBus = root.AllocateInput();
    mRoot = &root;
    // The bus still has the settings of the sound that used it last.
    SetVolume(1);
    SetBusPan(QNDStereoPanUnit::kCentre);
}

GXPlayerRoot& AUMixedPlayer::DetachFromRoot() {
    Stop();
    Root().ReleaseInput(mBus);
    return *std::exchange(mRoot, nullptr);
}

void AUMixedPlayer::SetVolume(float volume) {
    Root().GetMixer().SetVolume(mBus, volume);
}

void AUMixedPlayer::SetPan(float pan) {
    if (IsPanEnabled())
        AUPlayerBase::SetPan(pan);
    else
        SetBusPan(pan);
}

void AUMixedPlayer::SetBusPan(float pan) {
    Root().GetMixer().SetPan(mBus, pan);
}

void AUMixedPlayer::GraphStart() {
    Root().StartChild(mBus, GetChainOutput());
}

void AUMixedPlayer::GraphStop() {
    Root().StopChild(mBus);
}

void AUMixedPlayer::PlayTail(const platform::AudioSlice& tail) {
    Root().GetMixer().AddTail(mBus, tail);
}
