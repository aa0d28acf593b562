#include "Gravix/audio/graphs/AUMixerWrapper.h"

#include "platform/audio/StereoMixer.h"

// A half mixer that holds this bus part may have attached the shared base first.
AUMixerWrapper::AUMixerWrapper(platform::AUBase& mixer, std::uint32_t element) {
    if (IsAttached()) return;
    Attach(mixer);
    mBus = element;
    mPan = 0.5F;
    mVolume = 1.0F;
}

void AUMixerWrapper::ApplyPan() {
    SetParameter(platform::StereoMixer::kStereoMixerParam_Pan, platform::kAudioUnitScopeInput, mBus, mPan, 0);
}

void AUMixerWrapper::ApplyVolume() {
    SetParameter(platform::StereoMixer::kStereoMixerParam_Volume, platform::kAudioUnitScopeInput, mBus, mVolume, 0);
}
