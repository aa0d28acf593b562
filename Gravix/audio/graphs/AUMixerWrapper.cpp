#include "Gravix/audio/graphs/AUMixerWrapper.h"

#include "platform/audio/StereoMixer.h"

AUMixerWrapper::AUMixerWrapper(platform::AUBase& mixer, std::uint32_t element) {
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
