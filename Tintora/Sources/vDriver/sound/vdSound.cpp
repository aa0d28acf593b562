/*
 * Runs a fixed pool of channels in two steps. vdPlaySound only fills in a channel and marks it
 * queued; vdServiceSounds delivers the notices of playing sounds, empties the channels that ended
 * and then starts the queued ones through vdStartChannel and vdOpenChannel. The render thread
 * leaves its notices under a lock in vdChannelCompletion, and the callers' words are written
 * later, during service. Opening can put up an alert that composes frames, so opening, starting
 * and servicing each hold a static flag against re-entry.
 */
#include "Tintora/Sources/vDriver/sound/vdSound.h"

#include <array>
#include <span>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/Sources/vDriver/sound/vdSoundChannel.h"
#include "Tintora/Sources/vDriver/vdDriver.h"

namespace Tintora {
namespace {

using State = vdSoundChannel::State;

constexpr int kChannelCount = 16;
// Smaller sounds are held in memory, so that they open and restart at once; larger ones are read as they play.
constexpr int kSmallestStreamedSound = 24576;

std::span<vdSoundChannel, kChannelCount> Channels() {
    static std::array<vdSoundChannel, kChannelCount> channels;
    return channels;
}

bool IsSoundOn() {
    return gDriver && gDriver->soundEnabled;
}

// The caller's words are written once: a sound that has ended or was stopped forgets them.
void Report(vdSoundChannel& channel, int outcome) {
    if (int* done = std::exchange(channel.doneWord, nullptr)) *done = outcome;
    channel.cueFlag = nullptr;
    channel.cueText = nullptr;
}

// Stops and deletes the channel's sound and empties it.
void ResetChannel(int index) {
    vdSoundChannel& channel = Channels()[index];
    // Halting comes first, so that the caller hears of the interruption and the sound is stopped
    // before its audio is disposed of; the audio in turn goes before the data it was made from.
    vdHaltChannel(index);
    if (channel.audio) audioDispose(std::exchange(channel.audio, nullptr));
    channel.data.reset();
    channel.resource = {};
    channel.streamed = false;
    channel.soundId = 0;
    channel.resourceType = 0;
    channel.time = 0;
    channel.spatialKind = 0;
    channel.position.reset();
}

// Claims a channel without loading anything. One that already holds the sound is halted, so its
// earlier caller gets kSoundInterrupted while the loaded audio is kept for reuse. Otherwise the
// first free channel is taken, then the opened one with the earliest time. Queued, playing and
// finished channels are not given up for another sound, so the result can be -1.
int ClaimChannel(int soundId) {
    if (const int index = vdFindSoundChannel(soundId); index >= 0) {
        vdHaltChannel(index);
        return index;
    }
    int oldest = -1;
    for (int i = 0; i < kChannelCount; ++i) {
        const vdSoundChannel& channel = Channels()[i];
        if (channel.state == State::kFree) return i;
        if (channel.state == State::kOpened && (oldest < 0 || channel.time < Channels()[oldest].time)) oldest = i;
    }
    if (oldest >= 0) vdStopChannel(oldest);
    return oldest;
}

// A channel for a sound that no channel holds: an empty one, else the one that has rested longest.
int AllocateChannel() {
    for (int i = 0; i < kChannelCount; ++i)
        if (Channels()[i].soundId == 0) {
            ResetChannel(i);
            return i;
        }
    int oldest = -1;
    for (int i = 0; i < kChannelCount; ++i)
        if (!Channels()[i].isPlaying && (oldest < 0 || Channels()[i].time < Channels()[oldest].time)) oldest = i;
    if (oldest >= 0) ResetChannel(oldest);
    return oldest;
}

void CreateAudio(vdSoundChannel& channel) {
    if (!channel.resource) channel.resource = resGetResource(channel.resourceType, channel.soundId);
    if (!channel.resource) return;
    // A resource of 24575 bytes is copied into memory, one of 24576 is streamed. When the copy
    // fails, audio stays null and vdOpenChannel empties the channel.
    channel.streamed = resGetSize(channel.resource) >= kSmallestStreamedSound;
    if (channel.streamed) {
        channel.audio =
            audioNewFromResource(channel.resource, RSound::kStreamed, channel.spatialKind, channel.position);
        return;
    }
    channel.data = resCopyData(channel.resource);
    if (channel.data) channel.audio = audioNewFromHandle(channel.data.get(), channel.spatialKind, channel.position);
}

bool FindsNoOutput(Status status) {
    return status == kAudioFailed || status == kAudioDeviceBusy || status == kAudioNoDevice || status == kAudioDisabled;
}

// While no output takes the sound, the child's grown-up is asked to mend it and try again, to go on without the
// sound, or to quit.
[[nodiscard]] Status OpenOnDefaultDevice(audioHandle audio) {
    for (;;) {
        const Status status = audioOpen(audio);
        if (!FindsNoOutput(status)) return status;
        switch (ShowAlert(GetLocalizedString("HardwareStrings", "NoAudioDevices"), AlertKind::kTryAgainOrQuit)) {
            case AlertResult::kNo:
                zfxApplication::requestQuit();
                return status;
            case AlertResult::kClosed:
                return status;
            default:
                break;
        }
    }
}

void DeliverNotices(vdSoundChannel& channel) {
    if (channel.state != State::kPlaying) return;
    const vdSoundChannel::Notices notices = channel.takeNotices();
    // Cues go out before the end, because Report forgets the caller's pointers. Of several markers
    // passed since the last service, only the newest is left to deliver.
    if (notices.cue && channel.cueText) *channel.cueText = *notices.cue;
    if (notices.cue && channel.cueFlag) *channel.cueFlag = true;
    if (notices.ended) {
        channel.isPlaying = false;
        // The done word takes the sound's id, say 500. vdServiceSounds then stops the channel, but
        // the pointer is gone by then, so kSoundInterrupted does not overwrite the 500.
        Report(channel, channel.soundId);
        channel.state = State::kFinished;
    }
}

// Cuts off what the owner has playing before starting anything, so that sounds queued for the same
// frame play together rather than ending one another. Owners are compared whole: 300 does not cut
// off its second voice, 300 + 0x8000 = 33068.
void StartSoundsOf(int owner) {
    for (int i = 0; i < kChannelCount; ++i) {
        const vdSoundChannel& channel = Channels()[i];
        if (channel.owner == owner && channel.state == State::kPlaying && channel.isPlaying &&
            owner != kMessageSoundOwner)
            vdStopChannel(i);
    }
    for (vdSoundChannel& channel : Channels())
        if (channel.owner == owner && channel.state == State::kQueued)
            vdStartChannel(channel.soundId, channel.resourceType, owner, channel.spatialKind, channel.position);
}

}  // namespace

bool vdPlaySound(int soundId, const vdSoundRequest& request) {
    const int index = IsSoundOn() ? ClaimChannel(soundId) : -1;
    if (index < 0) return false;
    vdSoundChannel& channel = Channels()[index];
    channel.state = State::kQueued;
    channel.owner = request.owner == 0 ? kDefaultSoundOwner : request.owner;
    channel.soundId = soundId;
    channel.resourceType = request.isMidi ? kMidiResourceType : kSoundResourceType;
    channel.time = 0;
    channel.doneWord = request.doneWord;
    channel.cueFlag = request.cueFlag;
    channel.cueText = request.cueText;
    channel.spatialKind = request.spatialKind;
    channel.position = request.position;
    return true;
}

int vdFindSoundChannel(int soundId) {
    for (int i = 0; i < kChannelCount; ++i)
        if (Channels()[i].soundId == soundId) return i;
    return -1;
}

// The sound id and audio stay, so vdFindSoundChannel still finds the channel although its state is
// free. The index is not checked here and must be from 0 to 15.
void vdHaltChannel(int index) {
    vdSoundChannel& channel = Channels()[index];
    channel.state = State::kFree;
    channel.owner = 0;
    channel.isPlaying = false;
    Report(channel, kSoundInterrupted);
    if (channel.audio && audioGetStatus(channel.audio) & (kAudioIsPaused | kAudioIsPlaying))
        (void)audioStop(channel.audio);
}

// An index of -1 does nothing, so the result of a failed search can be passed straight in. A
// queued sound with no audio yet keeps its channel and can still start, but its caller has had the
// final report.
void vdStopChannel(int index) {
    if (index < 0 || index >= kChannelCount) return;
    Report(Channels()[index], kSoundInterrupted);
    if (Channels()[index].audio) ResetChannel(index);
}

int vdOpenChannel(int soundId, FourCC type, int spatialKind, std::optional<Point> position) {
    static bool opening = false;
    // IsSoundOn is tested first: the flag must not be raised on a path that returns before
    // ScopeExit exists to lower it. A nested call finds it raised and leaves it to the outer call.
    if (!IsSoundOn() || std::exchange(opening, true)) return -1;
    const ScopeExit done([] { opening = false; });

    int index = vdFindSoundChannel(soundId);
    if (index < 0) index = AllocateChannel();
    if (index < 0) return -1;
    vdSoundChannel& channel = Channels()[index];
    channel.soundId = soundId;
    channel.resourceType = type;
    channel.time = sysGetMilliseconds();
    channel.spatialKind = spatialKind;
    channel.position = position;

    if (!channel.audio)
        CreateAudio(channel);
    else if (GXSoundPlayer* player = audioGetPlayer(channel.audio))
        (void)audioSetSpatialFirstPosition(player, position);
    if (!channel.audio) {
        ResetChannel(index);
        return -1;
    }
    if (!(audioGetStatus(channel.audio) & kAudioIsOpen)) {
        if (OpenOnDefaultDevice(channel.audio) != kNoError) {
            ResetChannel(index);
            return -1;
        }
        vdApplyVolumeLevel(channel.audio);
    }
    channel.state = State::kOpened;
    return index;
}

bool vdStartChannel(int soundId, FourCC type, int owner, int spatialKind, std::optional<Point> position) {
    // An alert about the device composes frames while a sound is being started.
    static bool starting = false;
    if (!gDriver || gDriver->updatesSuspended || std::exchange(starting, true)) return false;
    const ScopeExit done([] { starting = false; });

    const int index = vdOpenChannel(soundId, type, spatialKind, position);
    if (index < 0) return false;
    vdSoundChannel& channel = Channels()[index];
    channel.owner = owner;
    // Drops notices left from an earlier run of this sound, whose end would otherwise finish the
    // new run at the next service. After audioPlay it could swallow notices of the new run.
    channel.takeNotices();
    const auto notify = [index](audioHandle audio, const audioNotice& notice) {
        vdChannelCompletion(audio, notice, index);
    };
    if (audioSetPosition(channel.audio, 0) != kNoError || audioPlay(channel.audio, notify) != kNoError) {
        channel.isPlaying = false;
        Report(channel, kSoundInterrupted);
        return false;
    }
    channel.time = sysGetMilliseconds();
    channel.isPlaying = true;
    channel.state = State::kPlaying;
    // Writing this after audioPlay cannot hide the end of a very short sound, which waits in the
    // notices until the next service.
    if (channel.doneWord) *channel.doneWord = 0;
    if (channel.cueFlag) *channel.cueFlag = false;
    if (channel.cueText) channel.cueText->clear();
    return true;
}

void vdChannelCompletion(audioHandle audio, const audioNotice& notice, int channelIndex) {
    if (!audio || channelIndex < 0 || channelIndex >= kChannelCount) return;
    vdSoundChannel& channel = Channels()[channelIndex];
    const std::scoped_lock lock(channel.noticeGuard);
    if (notice.code == audioNotice::Code::kCue) channel.notices.cue = notice.cueName;
    if (notice.code == audioNotice::Code::kEnded) channel.notices.ended = true;
}

void vdStopSound(int soundId) {
    vdStopChannel(vdFindSoundChannel(soundId));
}

void vdStopOwnerSounds(int owner) {
    // The mask takes the second voice along: for owner 300, a channel owned by 33068 also matches,
    // since 33068 & ~0x8000 is 300.
    for (int i = 0; i < kChannelCount; ++i)
        if (owner == 0 || (Channels()[i].owner & ~kSecondVoice) == owner) vdStopChannel(i);
}

void vdStopAllSounds() {
    vdStopOwnerSounds(0);
}

void vdResetSoundSettings() {
    // Unlike vdStopAllSounds, this also empties channels whose sound is queued and has no audio
    // yet.
    for (int i = 0; i < kChannelCount; ++i) ResetChannel(i);
}

void vdServiceSounds() {
    static bool servicing = false;
    if (std::exchange(servicing, true)) return;
    const ScopeExit done([] { servicing = false; });

    for (int i = 0; i < kChannelCount; ++i) {
        DeliverNotices(Channels()[i]);
        if (Channels()[i].state == State::kFinished) vdStopChannel(i);
    }
    // Ends and markers are delivered even with sound off or updates suspended; only starting
    // waits, and the sounds stay queued.
    if (!IsSoundOn() || gDriver->updatesSuspended) return;
    for (const vdSoundChannel& channel : Channels())
        if (channel.state == State::kQueued) StartSoundsOf(channel.owner);
}

bool vdSoundsNeedService() {
    return std::ranges::any_of(Channels(), [](const vdSoundChannel& channel) {
        return channel.state == State::kQueued || channel.state == State::kPlaying;
    });
}

void vdApplyVolumeLevel(audioHandle sound) {
    const int level = gDriver ? gDriver->volumeLevel : 0;
    // Without a driver, or with a level outside 1 to 32, the audio keeps the volume it has. Level
    // 8 gives 0x8000, half of unity.
    if (level >= 1 && level <= kMaxVolumeLevel) (void)audioSetVolume(sound, VolumeTableGain(level));
}

}  // namespace Tintora
