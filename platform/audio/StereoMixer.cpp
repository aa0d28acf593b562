/*
 * Adds up the buses' sources, each scaled by the volume and pan of its bus, on top of the tails
 * left since the last slice. The sums are not clamped here.
 */
#include "platform/audio/StereoMixer.h"

namespace platform {

void StereoMixer::Bus::Mix(const AudioSlice& from, const AudioSlice& into) const {
    const float place = pan;
    // Each side keeps the full volume until the pan passes the middle: at volume 1, a pan of 0.5
    // gives 1 and 1, 0.75 gives 0.5 left and 1 right, and 0 silences the right.
    const float leftGain = volume * std::min(1.0F, 2 * (1 - place));
    const float rightGain = volume * std::min(1.0F, 2 * place);
    for (std::size_t i = 0; i < from.left.size(); ++i) {
        into.left[i] += from.left[i] * leftGain;
        into.right[i] += from.right[i] * rightGain;
    }
}

Status StereoMixer::SetParameter(AudioUnitParameterID id, AudioUnitScope scope, AudioUnitElement element, float value) {
    if (scope != kAudioUnitScopeInput || element >= kBusCount) return kAudioInvalidElement;
    Bus& bus = mBuses[element];
    if (id == kStereoMixerParam_Volume)
        bus.volume = value;
    else if (id == kStereoMixerParam_Pan)
        bus.pan = std::clamp(value, 0.0F, 1.0F);
    else
        return kAudioInvalidParameter;
    return kNoError;
}

Status StereoMixer::GetParameter(AudioUnitParameterID id, AudioUnitScope scope, AudioUnitElement element,
                                 float& value) const {
    if (scope != kAudioUnitScopeInput || element >= kBusCount) return kAudioInvalidElement;
    const Bus& bus = mBuses[element];
    if (id == kStereoMixerParam_Volume)
        value = bus.volume;
    else if (id == kStereoMixerParam_Pan)
        value = bus.pan;
    else
        return kAudioInvalidParameter;
    return kNoError;
}

void StereoMixer::AddTail(int bus, const AudioSlice& tail) {
    // Mixed with the gains of this moment, so later changes to the bus leave the tail as it is.
    // Tails of several buses add up, and a bus number out of range throws.
    mBuses.at(bus).Mix(tail, mTails.Slice());
}

Status StereoMixer::DoRender(AudioSlice& slice) {
    // Overwrites what the slice held, so that the buses below can add to it.
    std::copy_n(mTails.left.begin(), slice.Frames(), slice.left.begin());
    std::copy_n(mTails.right.begin(), slice.Frames(), slice.right.begin());
    // Emptied so that a tail is heard once.
    mTails = {};
    for (const Bus& bus : mBuses) {
        AudioSlice input = mScratch.Slice(slice.time, slice.Frames());
        // A sound that fails leaves the others playing.
        if (bus.source && bus.source->Render(input) == kNoError && !input.silent) bus.Mix(input, slice);
    }
    return kNoError;
}

}  // namespace platform
