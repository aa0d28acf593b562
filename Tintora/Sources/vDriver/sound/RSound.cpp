/*
 * Wraps one player of the audio engine and keeps it in step with the sound's resource, volume, pan
 * and fade. Opening runs from OpenResource through SetResource to Load, which makes a player with
 * one of two virtual creators and hands it to OpenPlayer; LoadFromSource gets there with memory
 * from the caller. Play loads on demand, and the engine's notice of the end returns through
 * PlaybackCallback to MarkStopped. Volume and pan are kept in the object and passed on when there
 * is a player.
 */
#include "Tintora/Sources/vDriver/sound/RSound.h"

#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"

namespace Tintora {
namespace {

constexpr int kFadedInLevel = 17;
constexpr std::int64_t kUnityGain = 0x10000;
// 1.25 in 16.16, applied to volumes and fades alike on their way to the player.
constexpr std::int64_t kVolumeBoost = 0x14000;

}  // namespace

// At rest at full level: no fade is under way, so a change of the second level applies the volume itself.
RSound::RSound() : mVolume(VolumeTableGain(kFadedInLevel)) {
    mFade.fadeIndex = kFadedInLevel;
    mFade.fadeLevel = mFade.fadeTarget = VolumeTableGain(kFadedInLevel);
}

RSound::RSound(resId id, int streamOption, resArchive archive) : RSound() {
    // A sound that cannot be opened stays closed, and playing it does nothing.
    (void)OpenResource(id, streamOption, archive);
}

// The copy opens the same resource id anew, so it has a player of its own and starts neither
// playing nor paused. A sound that was given in memory is not carried over.
RSound::RSound(const RSound& other) : RSound(other.mResourceId, other.mStreamOption, other.mArchive) {
    mFade.fadeDirection = other.mFade.fadeDirection;
    mVolume = other.mVolume;
    mSecondLevel = other.mSecondLevel;
    mEnginePan = other.mEnginePan;
    mPan = other.mPan;
}

RSound::~RSound() {
    Unload();
}

Status RSound::OpenResource(resId id, int streamOption, resArchive archive) {
    const resObject resource = resGetResource(kSoundResourceType, id, archive);
    if (resource) mArchive = archive;
    const Status status = SetResource(resource, streamOption);
    // Recorded after SetResource, because the Reset in there clears the id when another resource
    // was held before.
    mResourceId = id;
    return status;
}

Status RSound::SetResource(const resObject& resource, int streamOption) {
    if (mResource && mResource != resource) {
        Unload();
        Reset();
    }
    if (!mResource) {
        if (!resource) return kNoSound;
        mResource = resource;
        mStreamOption = streamOption;
        // Without a stream option the sound plays from its own copy in memory, which mData owns;
        // otherwise the player is made from the resource itself.
        if (streamOption == 0) {
            mData = resCopyData(resource);
            if (!mData) return kNoSound;
        }
    }
    return Load();
}

Status RSound::Load() {
    // OpenPlayer answers a null player with a non-zero status, so a sound that is already loaded
    // keeps its player and still reports non-zero.
    if (IsLoaded() || !mResource) return OpenPlayer(nullptr);
    if (mStreamOption != 0) return OpenPlayer(CreatePlayerFromResource(mResource, mStreamOption));
    return OpenPlayer(mData ? CreatePlayerFromHandle(mData.get()) : nullptr);
}

Status RSound::LoadFromSource(memHandle sound, bool owns) {
    Unload();
    if (owns) mData.reset(sound);
    return OpenPlayer(CreatePlayerFromHandle(sound));
}

Status RSound::OpenPlayer(audioHandle player) {
    // The fallback keeps a missing player from being reported as kNoError when the engine has no
    // error to give.
    if (!player) return audioGetLastError() != kNoError ? audioGetLastError() : kNoSound;
    if (const Status status = audioOpen(player); status != kNoError) {
        (void)audioDelete(player);
        return status;
    }
    // Stored only after audioOpen succeeded, which keeps the rule that a non-null mPlayer is open.
    mPlayer = player;
    vdApplyVolumeLevel(player);
    return kNoError;
}

audioHandle RSound::CreatePlayerFromHandle(memHandle sound) {
    return audioNewFromHandle(sound);
}

audioHandle RSound::CreatePlayerFromResource(const resObject& resource, int streamOption) {
    return audioNewFromResource(resource, streamOption);
}

void RSound::Unload() {
    // The player goes before mData, since it may have been made from that memory.
    if (mPlayer) audioDispose(std::exchange(mPlayer, nullptr));
    mPlaying = mPaused = false;
    mCompleted = false;
    mData.reset();
}

void RSound::Reset() {
    mResource = {};
    mResourceId = mStreamOption = 0;
    mCompleted = true;
    mVolume = mEnginePan = 0;
    mPan = 0;
    mFade = {};
}

// Load answers non-zero for a sound that was loaded before, so its status only counts when nothing could be loaded.
Status RSound::Play(bool toEnd, std::uint32_t fromMilliseconds) {
    const Status status = Load();
    if (!IsLoaded()) {
        mCompleted = true;
        return status;
    }
    // A paused sound goes on from where it was, so `toEnd` and `fromMilliseconds` count only for a
    // fresh start.
    if (mPaused) {
        Resume();
    } else if (!mPlaying) {
        // A failed move to 0 is ignored; only a start further in needs the position to be reached.
        if (const Status placed = audioSetPosition(mPlayer, fromMilliseconds);
            placed != kNoError && fromMilliseconds > 0) {
            mCompleted = true;
            return placed;
        }
        if (toEnd) (void)audioReleaseLoop(mPlayer);
        // Set first: a short sound may end before audioPlay returns.
        mCompleted = false;
        mPlaying = true;
        const auto notify = [this](audioHandle, const audioNotice& notice) { PlaybackCallback(notice, this); };
        if (const Status started = audioPlay(mPlayer, notify); started != kNoError) {
            MarkStopped();
            return started;
        }
    }
    return kNoError;
}

void RSound::PlaybackCallback(const audioNotice& notice, RSound* sound) {
    if (notice.code == audioNotice::Code::kEnded) sound->MarkStopped();
}

// Runs on the render thread as well as the main one. mCompleted is set first, so whoever sees
// mPlaying turn false here also finds the sound completed.
void RSound::MarkStopped() {
    mCompleted = true;
    mPlaying = false;
}

void RSound::Stop() {
    // The exchange skips audioStop when the end was reported already. mCompleted is left alone, so
    // a sound that is cut off does not count as completed.
    if (mPlaying.exchange(false)) (void)audioStop(mPlayer);
}

void RSound::Pause() {
    if (mPlaying.exchange(false)) mPaused = audioPause(mPlayer) == kNoError;
}

void RSound::Resume() {
    if (!std::exchange(mPaused, false)) return;
    // Set before audioResume, as in Play: the end may be reported before the call returns, and
    // must not be overwritten.
    mPlaying = true;
    if (audioResume(mPlayer) != kNoError) MarkStopped();
}

void RSound::SetVolume(std::int32_t level) {
    mVolume = level;
    ApplyPlayerVolume(level);
}

// Computes in 64 bits, since kVolumeBoost is 64 bits wide. A level of 0x8000 becomes 0xA000 with
// the boost, and a second level of 0x8000 halves that to 0x5000.
void RSound::ApplyPlayerVolume(std::int32_t level) {
    if (mPlayer)
        (void)audioSetVolume(mPlayer,
                             static_cast<std::uint32_t>(level * kVolumeBoost / kUnityGain * mSecondLevel / kUnityGain));
}

void RSound::SetSecondLevel(std::uint32_t level) {
    mSecondLevel = level;
    // During a fade the table gives the current level, so the change does not make the sound jump
    // to mVolume.
    ApplyPlayerVolume(mFade.fadeLevel != mFade.fadeTarget ? VolumeTableGain(mFade.fadeIndex) : mVolume);
}

void RSound::SetEnginePan(std::int32_t value) {
    mEnginePan = value;
    if (mPlayer) (void)audioSetPan(mPlayer, value);
}

void RSound::SetPan(int pan) {
    mPan = std::clamp(pan, -kFullPan, kFullPan);
    ApplyPan(mPan);
}

void RSound::ApplyPan(int pan) {
    // Maps the pan to the range 0 to 1: -256 gives 0, 0 gives 0.5 and 256 gives 1.
    if (GXSoundPlayer* player = mPlayer ? audioGetPlayer(mPlayer) : nullptr)
        (void)audioSetPlayerPan(player, static_cast<float>(kFullPan + pan) / (2 * kFullPan));
}

// Prepares a fade without touching the player; FadeStep does the rest. A fade in runs from index 0
// to 17 and a fade out from 17 to 0, the target being the mirrored index. Any other direction is
// only recorded, and level and target stay as they are.
void RSound::SetFade(int direction) {
    mFade.fadeDirection = direction;
    if (direction != kFadeIn && direction != kFadeOut) return;
    mFade.fadeIndex = direction == kFadeIn ? 0 : kFadedInLevel;
    mFade.fadeLevel = VolumeTableGain(mFade.fadeIndex);
    mFade.fadeTarget = VolumeTableGain(kFadedInLevel - mFade.fadeIndex);
}

bool RSound::FadeStep() {
    // A fade that was never prepared stays inside the table.
    if (mFade.fadeLevel == mFade.fadeTarget) {
    } else if (mFade.fadeLevel < mFade.fadeTarget && mFade.fadeIndex < kMaxVolumeLevel) {
        mFade.fadeLevel = VolumeTableGain(++mFade.fadeIndex);
    } else if (mFade.fadeLevel > mFade.fadeTarget && mFade.fadeIndex > 0) {
        mFade.fadeLevel = VolumeTableGain(--mFade.fadeIndex);
    } else {
        mFade.fadeLevel = mFade.fadeTarget;
    }
    ApplyPlayerVolume(VolumeTableGain(mFade.fadeIndex));
    return mFade.fadeLevel != mFade.fadeTarget;
}

}  // namespace Tintora
