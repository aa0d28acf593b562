/*
 * Carries one sound through its life: queue() records the request, start() loads, opens and plays
 * it, and deliverNotices() tells the caller of markers and the end. receive() is what the audio
 * engine calls back, and it only stores notices under a lock for deliverNotices() to act on.
 * halt() silences the sound but keeps its audio for another start, while reset() also releases it;
 * stop() resets only when there is audio.
 */
#include "Tintora/Sources/vDriver/sound/vdSoundChannel.h"

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"

namespace Tintora {
namespace {

constexpr int kSmallestStreamedSound = 24576;

}  // namespace

// The earlier request is replaced without a report, so a caller still waiting must be told through
// halt() or reset() first.
void vdSoundChannel::queue(int soundId, const vdSoundRequest& request) {
    mState = State::kQueued;
    mSoundId = soundId;
    mRequest = request;
    if (mRequest.owner == 0) mRequest.owner = kDefaultSoundOwner;
    mTime = 0;
}

void vdSoundChannel::start() {
    if (!open()) {
        // Nobody is left waiting for a sound that will never end.
        reset();
        return;
    }
    takeNotices();
    // The callback holds `this`, so the channel must stay at its address for as long as its audio
    // can report.
    const auto notify = [this](audioHandle, const audioNotice& notice) { receive(notice); };
    if (audioSetPosition(mAudio, 0) != kNoError || audioPlay(mAudio, notify) != kNoError) {
        report(kSoundInterrupted);
        return;
    }
    mState = State::kPlaying;
    if (mRequest.done) *mRequest.done = 0;
    if (mRequest.cueFlag) *mRequest.cueFlag = false;
    if (mRequest.cueText) mRequest.cueText->clear();
}

bool vdSoundChannel::open() {
    mTime = sysGetMilliseconds();
    if (!mAudio)
        createAudio();
    else if (GXSoundPlayer* player = audioGetPlayer(mAudio))
        audioSetSpatialFirstPosition(player, mRequest.position);
    if (!mAudio) return false;

    if (!(audioGetStatus(mAudio) & kAudioIsOpen)) {
        if (audioOpen(mAudio) != kNoError) return false;
        vdApplyVolumeLevel(mAudio);
    }
    mState = State::kOpened;
    return true;
}

void vdSoundChannel::createAudio() {
    const resObject resource = resGetResource(mRequest.isMidi ? kMidiResourceType : kSoundResourceType, mSoundId);
    if (!resource) return;
    if (resGetSize(resource) >= kSmallestStreamedSound) {
        mAudio = audioNewFromResource(resource, RSound::kStreamed, mRequest.spatialKind, mRequest.position);
        return;
    }
    mData = resCopyData(resource);
    if (mData) mAudio = audioNewFromHandle(mData.get(), mRequest.spatialKind, mRequest.position);
}

void vdSoundChannel::receive(const audioNotice& notice) {
    const std::scoped_lock lock(mNoticeGuard);
    if (notice.code == audioNotice::Code::kCue) mNotices.cue = notice.cueName;
    if (notice.code == audioNotice::Code::kEnded) mNotices.ended = true;
}

vdSoundChannel::Notices vdSoundChannel::takeNotices() {
    const std::scoped_lock lock(mNoticeGuard);
    // Taking also clears, so a notice is delivered once; start() calls this just to discard those
    // of an earlier run.
    return std::exchange(mNotices, {});
}

void vdSoundChannel::deliverNotices() {
    if (mState != State::kPlaying) return;
    const Notices notices = takeNotices();
    if (notices.cue && mRequest.cueText) *mRequest.cueText = *notices.cue;
    if (notices.cue && mRequest.cueFlag) *mRequest.cueFlag = true;
    if (notices.ended) {
        report(mSoundId);
        mState = State::kFinished;
    }
}

void vdSoundChannel::report(int outcome) {
    // Exchanging the pointer for null makes the first outcome final: after an end has stored the
    // sound's id, a later stop() or reset() writes nothing.
    if (int* done = std::exchange(mRequest.done, nullptr)) *done = outcome;
    mRequest.cueFlag = nullptr;
    mRequest.cueText = nullptr;
}

void vdSoundChannel::halt() {
    mState = State::kFree;
    mRequest.owner = 0;
    report(kSoundInterrupted);
    if (mAudio && audioGetStatus(mAudio) & (kAudioIsPaused | kAudioIsPlaying)) audioStop(mAudio);
}

void vdSoundChannel::stop() {
    report(kSoundInterrupted);
    if (mAudio) reset();
}

void vdSoundChannel::reset() {
    halt();
    // The audio is disposed of before the data it was made from is released.
    if (mAudio) audioDispose(std::exchange(mAudio, nullptr));
    mData.reset();
    mSoundId = 0;
    mTime = 0;
}

}  // namespace Tintora
