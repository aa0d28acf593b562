#include "Gravix/audio/players/AUMixedPlayer.h"

#include "Gravix/audio/graphs/AUMixerWrapper.h"
#include "Gravix/audio/graphs/GXPlayerRoot.h"

AUMixerWrapperBase& AUMixedPlayer::MixerInput() const {
    if (!mMixerInput) throw CAException(kMissingObjectError);
    return *mMixerInput;
}

std::unique_ptr<AUMixerWrapperBase> AUMixedPlayer::CreateMixerInput() {
    return std::make_unique<AUMixerWrapper>(Root().GetMixer(), GetBus());
}

// The bus is known only once the root has given one.
void AUMixedPlayer::AttachToRoot(GXPlayerRoot& root) {
    AUPlayerChild::AttachToRoot(root);
    if (!mMixerInput) mMixerInput = CreateMixerInput();
    // The bus still has the settings of the sound that used it last.
    mMixerInput->ApplyVolume();
    mMixerInput->ApplyPan();
}

GXPlayerRoot& AUMixedPlayer::DetachFromRoot() {
    GXPlayerRoot& root = AUPlayerChild::DetachFromRoot();
    mMixerInput.reset();
    return root;
}

void AUMixedPlayer::SetVolume(float volume) {
    if (volume == MixerInput().mVolume) return;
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

float AUMixedPlayer::GetPan() const {
    return IsPanEnabled() ? AUPlayerBase::GetPan() : MixerInput().mPan;
}

void AUMixedPlayer::SetBusPan(float pan) {
    if (pan == MixerInput().mPan) return;
    MixerInput().mPan = pan;
    MixerInput().ApplyPan();
}
