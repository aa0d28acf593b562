/*
 * Gives a player its bus on the root's mixer through a wrapper that exists from the opening of the
 * graph or the attaching, whichever comes first, until the closing or the detaching. Volume and
 * bus pan live in that wrapper, so without it these calls throw kMissingObjectError.
 */
#include "Gravix/audio/players/AUMixedPlayer.h"

#include "Gravix/audio/graphs/AUMixerWrapper.h"
#include "platform/base/ScopeExit.h"

AUMixerWrapperBase& AUMixedPlayer::MixerInput() const {
    if (!mMixerInput) throw CAException(kMissingObjectError);
    return *mMixerInput;
}

std::unique_ptr<AUMixerWrapperBase> AUMixedPlayer::CreateMixerInput() {
    return std::make_unique<AUMixerWrapper>(MixerUnit(), GetBus());
}

void AUMixedPlayer::MakeMixerInput() {
    if (mMixerInput) return;
    mMixerInput = CreateMixerInput();
    mMixerInput->ApplyVolume();
    mMixerInput->ApplyPan();
}

void AUMixedPlayer::DidOpenGraph() {
    MakeMixerInput();
    AUPlayerChild::DidOpenGraph();
}

void AUMixedPlayer::WillCloseGraph() {
    // The reverse of the opening: the base class closes while the bus can still be reached.
    AUPlayerChild::WillCloseGraph();
    mMixerInput.reset();
}

void AUMixedPlayer::AttachToRoot() {
    MakeMixerInput();
    AUPlayerChild::AttachToRoot();
}

// Nothing renders the player once it has left, so its stops cannot wait for a slice to fade it out.
void AUMixedPlayer::DetachFromRoot() {
    const std::scoped_lock lock(ActionGuard());
    // A stop already pending is finished first; with deferral off, a later one is carried out on
    // the spot. The restore runs even if the detaching throws, and still under the lock, since
    // locals go in reverse order.
    CompleteStopNow();
    SetStopsDeferred(false);
    const ScopeExit restore([this] { SetStopsDeferred(true); });
    AUPlayerChild::DetachFromRoot();
    mMixerInput.reset();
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
