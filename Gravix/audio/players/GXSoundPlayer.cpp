#include "Gravix/audio/players/GXSoundPlayer.h"

#include "Gravix/additions/CANotificationCenter.h"
#include "Gravix/audio/audioDevices.h"
#include "Gravix/audio/foundation/AUDeviceMonitor.h"
#include "Gravix/audio/foundation/AUFormatConverterBase.h"
#include "Gravix/audio/graphs/AU2DHalfMixer.h"
#include "Gravix/audio/graphs/AUInputWrapper.h"
#include "Gravix/audio/graphs/GXPlayerRoot.h"

GXSoundPlayer::GXSoundPlayer(const ChildInfo& info)
    : AUMixedPlayer(info),
      mPseudoModeObserver(std::string(kGXSpatialPseudoModeDidChange), {},
                          [this](const platform::Notification&) { SpatialModeDidChange(); }),
      mEnableObserver(std::string(kGXSpatialEnableDidChange), {},
                      [this](const platform::Notification&) { SpatialModeDidChange(); }) {
    mPseudoMode = false;
    CANotificationCenter& center = CANotificationCenter::GetDefaultCenter();
    const auto died = [this](const CANotification&) { AudioDidDie(); };
    const auto revived = [this](const CANotification&) { AudioDidRevive(); };
    center.AddObserver(this, died, kAUAudioDidDieNotification, kAUAudioOutputDeviceObject);
    center.AddObserver(this, revived, kAUAudioDidReviveNotification, kAUAudioOutputDeviceObject);
    // While the device is dead no render cycle would confirm a start or a stop.
    SetWaitsForActions(audioIsOutputDeviceAlive());
    InitializeGraph();
}

GXSoundPlayer::~GXSoundPlayer() {
    CANotificationCenter::GetDefaultCenter().RemoveObserver(this);
    CloseGraph();
}

// A parked player is handed out for another sound, which does not glide along this one's way.
void GXSoundPlayer::DetachFromRoot() {
    AUMixedPlayer::DetachFromRoot();
    mHalfMixer = nullptr;
    mMotion = 0;
}

void GXSoundPlayer::SetSpatialType(int type) {
    mSpatialType = type;
    SetPanEnabled(mPseudoMode && type != kAudioPlain);
}

void GXSoundPlayer::AudioDidDie() {
    SetWaitsForActions(false);
}

void GXSoundPlayer::AudioDidRevive() {
    SetWaitsForActions(true);
}

// A playing sound stops for the change and goes on afterwards.
void GXSoundPlayer::SpatialModeDidChange() {
    PushState();
    try {
        Halt();
        ChangeSpatialType(this, mSpatialType);
    } catch (const CAException&) {
        // The sound keeps the placement it had; it plays on as before.
    }
    PopState();
}

// A sound that is heard live is converted the cheapest way, since many may play at once; the best conversion is kept
// for processors with a vector unit, and the program runs on none. Sounds written to files keep the input's best.
void GXSoundPlayer::DidOpenGraph() {
    AUMixedPlayer::DidOpenGraph();
    const std::uint32_t quality = kLowestRenderQuality;
    mInputUnit->SetProperty(platform::kAudioUnitProperty_RenderQuality, platform::kAudioUnitScopeGlobal, 0, &quality,
                            sizeof quality);
    SetFadesEnabled(true);
}

void GXSoundPlayer::WillCloseGraph() {
    AUMixedPlayer::WillCloseGraph();
    mHalfMixer = nullptr;
}

// The mixed player sends the new wrapper's volume and pan at once, so it must have one.
std::unique_ptr<AUMixerWrapperBase> GXSoundPlayer::CreateMixerInput() {
    std::unique_ptr<AU2DHalfMixer> halfMixer = AU2DHalfMixer::Create(MixerUnit(), GetBus());
    if (!halfMixer) throw CAException(kMissingObjectError);
    mHalfMixer = halfMixer.get();
    return halfMixer;
}

AU2DHalfMixer& GXSoundPlayer::HalfMixer() const {
    if (!mHalfMixer) throw CAException(kMissingObjectError);
    return *mHalfMixer;
}
