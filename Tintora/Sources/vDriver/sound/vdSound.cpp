#include "Tintora/Sources/vDriver/sound/vdSound.h"

#include <array>
#include <span>

#include "Tintora/Sources/vDriver/sound/vdSoundChannel.h"
#include "Tintora/Sources/vDriver/vdDriver.h"

namespace Tintora {
namespace {

using State = vdSoundChannel::State;

constexpr int kChannelCount = 16;

std::span<vdSoundChannel, kChannelCount> Channels() {
    static std::array<vdSoundChannel, kChannelCount> channels;
    return channels;
}

bool IsSoundOn() {
    return gDriver && gDriver->soundEnabled;
}

vdSoundChannel* ClaimChannel(int soundId) {
    if (const int index = vdFindSoundChannel(soundId); index >= 0) {
        Channels()[index].halt();
        return &Channels()[index];
    }
    vdSoundChannel* oldest = nullptr;
    for (vdSoundChannel& channel : Channels()) {
        if (channel.state() == State::kFree) return &channel;
        if (channel.state() == State::kOpened && (!oldest || channel.time() < oldest->time())) oldest = &channel;
    }
    if (oldest) oldest->stop();
    return oldest;
}

void StartSoundsOf(int owner) {
    for (vdSoundChannel& channel : Channels())
        if (channel.owner() == owner && channel.state() == State::kPlaying && owner != kMessageSoundOwner)
            channel.stop();
    for (vdSoundChannel& channel : Channels())
        if (channel.owner() == owner && channel.state() == State::kQueued) channel.start();
}

}  // namespace

bool vdPlaySound(int soundId, const vdSoundRequest& request) {
    vdSoundChannel* channel = IsSoundOn() ? ClaimChannel(soundId) : nullptr;
    if (channel) channel->queue(soundId, request);
    return channel != nullptr;
}

int vdFindSoundChannel(int soundId) {
    for (int i = 0; i < kChannelCount; ++i)
        if (Channels()[i].soundId() == soundId) return i;
    return -1;
}

void vdStopChannel(int index) {
    if (index >= 0 && index < kChannelCount) Channels()[index].stop();
}

void vdStopSound(int soundId) {
    vdStopChannel(vdFindSoundChannel(soundId));
}

void vdStopOwnerSounds(int owner) {
    for (vdSoundChannel& channel : Channels())
        if (owner == 0 || (channel.owner() & ~kSecondVoice) == owner) channel.stop();
}

void vdStopAllSounds() {
    vdStopOwnerSounds(0);
}

void vdResetSoundSettings() {
    for (vdSoundChannel& channel : Channels()) channel.reset();
}

void vdServiceSounds() {
    // An alert about the device composes frames while a sound is being started.
    static bool servicing = false;
    if (std::exchange(servicing, true)) return;
    const ScopeExit done([] { servicing = false; });

    for (vdSoundChannel& channel : Channels()) {
        channel.deliverNotices();
        if (channel.state() == State::kFinished) channel.stop();
    }
    if (!IsSoundOn() || gDriver->updatesSuspended) return;
    for (const vdSoundChannel& channel : Channels())
        if (channel.state() == State::kQueued) StartSoundsOf(channel.owner());
}

bool vdSoundsNeedService() {
    return std::ranges::any_of(Channels(), [](const vdSoundChannel& channel) {
        return channel.state() == State::kQueued || channel.state() == State::kPlaying;
    });
}

void vdApplyVolumeLevel(audioHandle sound) {
    const int level = gDriver ? gDriver->volumeLevel : 0;
    if (level >= 1 && level <= kMaxVolumeLevel) audioSetVolume(sound, VolumeTableGain(level));
}

}  // namespace Tintora
