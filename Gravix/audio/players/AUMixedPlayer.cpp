#include "Gravix/audio/players/AUMixedPlayer.h"

#include <utility>

#include "Gravix/audio/graphs/AUMixerWrapper.h"
#include "Gravix/audio/graphs/GXPlayerRoot.h"

GXPlayerRoot& AUMixedPlayer::Root() const {
    if (!mRoot) throw CAException(kMissingObjectError);
    return *mRoot;
}

AUMixerWrapperBase& AUMixedPlayer::MixerInput() const {
    if (!mMixerInput) throw CAException(kMissingObjectError);
    return *mMixerInput;
}

void AUMixedPlayer::AttachToRoot(GXPlayerRoot& root) {
    mBus = root.AllocateInput();
    mRoot = &root;
    mMixerInput = std::make_unique<AUMixerWrapper>(root.GetMixer(), mBus);
    // The bus still has the settings of the sound that used it last.
    mMixerInput->ApplyVolume();
    mMixerInput->ApplyPan();
}

GXPlayerRoot& AUMixedPlayer::DetachFromRoot() {
    Stop();
    mMixerInput.reset();
    Root().ReleaseInput(mBus);
    return *std::exchange(mRoot, nullptr);
}

void AUMixedPlayer::SetVolume(float volume) {
    MixerInput().mVolume = volume;
    MixerInput().ApplyVolume();
}

float AUMixedPlayer::GetVolume() const {
    return MixerInput().mVolume;
}

void AUMixedPlayer::SetPan(float pan) {
    if (IsPanEnabled())
        AUPlayerBase::SetPan(pan);
    else
        SetBusPan(pan);
}

void AUMixedPlayer::SetBusPan(float pan) {
    MixerInput().mPan = pan;
    MixerInput().ApplyPan();
}

// The root's graph renders the player's: this one only counts as running.
void AUMixedPlayer::GraphStart() {
    AUPlayerBase::GraphStart();
    Root().StartChild(mBus, GetNodeUnit(GetChainOutputNode()));
}

void AUMixedPlayer::GraphStop() {
    Root().StopChild(mBus);
    AUPlayerBase::GraphStop();
}

void AUMixedPlayer::PlayTail(const platform::AudioSlice& tail) {
    Root().GetMixer().AddTail(mBus, tail);
}
