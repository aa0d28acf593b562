#include "Gravix/audio/audioGraphObj.h"

#include <strings.h>

#include "Gravix/audio/sources/AUFileSource.h"
#include "Gravix/audio/sources/GXSource.h"

namespace {

using Code = audioNotice::Code;

constexpr double kMsPerSecond = 1000;
// Enough to start at once; the puller reads the rest.
constexpr std::uint32_t kShortestReadAheadMs = 200;

}  // namespace

void GXAudioNotifyTranslator::GraphStopped(AUGraphWrapperBase& /*graph*/, bool stoppedEarly) {
    if (stoppedEarly) return;
    mOwner.mPlaying = false;
    mOwner.Notify(Code::kEnded);
}

Status GXAudioNotifyTranslator::TimeNotify(const AUTimeEvent& event) {
    if (event.events & AUTimeEvent::kPastEnd) return kNoError;
    // At most one cue for each slice: the first of the chunk that falls in it.
    if (mCues) {
        const auto cue = std::ranges::find_if(*mCues, [&](const waveCue& other) {
            const std::int64_t frame = mOwner.ToOutputFrames(other.frame);
            return frame >= event.position && frame < event.position + event.frames;
        });
        if (cue != mCues->end()) mOwner.Notify(Code::kCue, cue->name);
    }
    GXSoundPlayer& player = *mOwner.mPlayer;
    const auto frames = static_cast<std::uint32_t>(event.frames);
    try {
        if (player.IsMoving() && player.GetSpatialType() != kAudioPlain)
            player.StepMotion(event.events, frames);
        else if (player.GetSpatialType() == kAudioFollowsPointer)
            player.StepTracking(event.events, frames);
    } catch (const CAException&) {
        // A sound that cannot be moved plays on from where it is.
    }
    return kNoError;
}

Status audioGraphObj::destroy(audioObj* object) {
    if (!object) return audioSetLastError(kAudioInvalidObject);
    if (const Status status = object->Lock(-1)) return status;
    if (object->IsOpen()) {
        object->Unlock();
        return audioSetLastError(kAudioAlreadyOpen);
    }
    // A closed object is at rest: its stop rendered the fade-out at once, so no render cycle of its player is left
    // to wait for, and its memory may go now.
    object->Unlock();
    object->Dispose();
    audioModuleState& module = *audioGetModuleState();
    if (object->mNext) object->mNext->mPrev = object->mPrev;
    (object->mPrev ? object->mPrev->mNext : module.objects) = object->mNext;
    delete object;
    return audioSetLastError(kNoError);
}

void audioGraphObj::SetOrigin(SourceKind kind, std::uint32_t startMs, resId resourceId) {
    mSourceKind = kind;
    mStartMs = startMs;
    mResourceId = resourceId;
}

GXPlayerFactory::Player audioGraphObj::CreatePlayer(int playerKind, bool unbuffered) {
    const auto id = static_cast<std::uint16_t>(mSourceKind == SourceKind::kResource ? mResourceId : 0);
    GXPlayerFactory::Player player = GXPlayerFactory::GetPlayer(playerKind, id);
    player->SetBuffered(!unbuffered);
    return player;
}

void audioGraphObj::LoadFromWave(std::unique_ptr<waveObj> wave, int playerKind, std::optional<Point> position) {
    mWave = std::move(wave);
    // An endless sound that follows the pointer is read straight from memory, so that it answers at once.
    const bool unbuffered = mWave->GetHeader().loopCount == waveHeader::kEndless &&
                            mSourceKind == SourceKind::kHandle && playerKind == kAudioFollowsPointer;
    mPlayer = CreatePlayer(playerKind, unbuffered);
    mPlayer->SetSource(AUSourceCreatorInfo{&MakeWaveSource, mWave.get()});
    Attach(position);
}

void audioGraphObj::LoadFromFile(const std::filesystem::path& file, int playerKind, std::optional<Point> position) {
    mPlayer = CreatePlayer(playerKind, false);
    mPlayer->SetSource(file);
    Attach(position);
}

void audioGraphObj::Attach(std::optional<Point> position) {
    if (!mPlayer->IsOpen()) mPlayer->OpenGraph();
    if (!mPlayer->IsGraphInitialized()) mPlayer->InitializeGraph();
    mTranslator = std::make_unique<GXAudioNotifyTranslator>(*this, mWave ? &mWave->GetCues() : nullptr);
    mPlayer->SetTimeDelegate(mTranslator.get());
    mPlayer->SetGraphDelegate(mTranslator.get());
    // A sound that cannot be placed is still heard, from where it was.
    audioSetSpatialFirstPosition(mPlayer.get(), position);

    if (mWave) {
        const waveHeader& header = mWave->GetHeader();
        mLooping = header.loopCount != 0;
        mDuration = static_cast<std::uint32_t>(header.frameCount * kMsPerSecond / header.sampleRate);
        ApplyLoop(header.loopCount, header.loopStart, header.loopEnd);
    } else {
        mPlayer->SetLoopCount(0);
        mPlayer->SetLoopStart(mPlayer->GetStartPosition());
        mPlayer->SetLoopEnd(mPlayer->GetEndPosition());
    }
    Rewind();
    if (!mWave)
        mDuration = static_cast<std::uint32_t>(mPlayer->GetEndPosition() * kMsPerSecond / platform::kOutputSampleRate);
    const auto startFrames = static_cast<std::int64_t>(std::max(mStartMs, kShortestReadAheadMs) *
                                                       platform::kOutputSampleRate / kMsPerSecond);
    mPlayer->PrefetchBuffer(startFrames);
}

std::int64_t audioGraphObj::ToOutputFrames(std::int64_t frames) const {
    return frames * platform::kOutputSampleRate / mPlayer->GetInputFormat().sampleRate;
}

void audioGraphObj::ApplyLoop(int count, std::int64_t startFrame, std::int64_t endFrame) {
    mPlayer->SetLoopCount(count == waveHeader::kEndless ? TimeManagerUnit::kEndless : count);
    mPlayer->SetLoopStart(ToOutputFrames(startFrame));
    mPlayer->SetLoopEnd(ToOutputFrames(endFrame));
}

void audioGraphObj::SetLoop(int count, std::uint32_t startMs, std::uint32_t endMs) {
    const double inputRate = mPlayer->GetInputFormat().sampleRate;
    ApplyLoop(count, static_cast<std::int64_t>(startMs * inputRate / kMsPerSecond),
              static_cast<std::int64_t>(endMs * inputRate / kMsPerSecond));
}

void audioGraphObj::Dispose() {
    // The player lets go of the source before the wave that it reads goes.
    mPlayer.reset();
    mTranslator.reset();
    mWave.reset();
}

Status audioGraphObj::Lock(int timeout) {
    mPlayer->ActionGuard().lock();
    return audioObj::Lock(timeout);
}

void audioGraphObj::Unlock() {
    mPlayer->ActionGuard().unlock();
}

void audioGraphObj::ApplyVolume(std::uint32_t volume) {
    mPlayer->SetVolume(static_cast<float>(volume) / kAudioUnityGain);
}

void audioGraphObj::StartOutput(bool paused) {
    if (!paused) mPlayer->Start();
}

void audioGraphObj::HaltOutput() {
    mPlayer->Stop();
}

std::uint32_t audioGraphObj::GetPosition() {
    return static_cast<std::uint32_t>(mPlayer->GetPosition() * kMsPerSecond / platform::kOutputSampleRate);
}

int audioGraphObj::GetSampleRate() {
    return mPlayer->GetInputFormat().sampleRate;
}

void audioGraphObj::Pause() {
    mPlayer->Stop();
    mPaused = true;
    mPlaying = false;
    Notify(Code::kPaused);
}

void audioGraphObj::Resume() {
    mPlayer->Start();
    mPlaying = true;
    mPaused = false;
    Notify(Code::kResumed);
}

void audioGraphObj::ReleaseLoop() {
    mPlayer->SetLooping(false);
    mLoopReleased = true;
}

void audioGraphObj::Rewind() {
    mLoopReleased = false;
    mPlayer->SetLooping(mLooping);
    mPlayer->ResetTimeManager();
}

void audioGraphObj::SetPosition(std::uint32_t milliseconds) {
    mPlayer->SetPosition(milliseconds == kAudioEndPosition
                             ? mPlayer->GetEndPosition()
                             : static_cast<std::int64_t>(milliseconds * platform::kOutputSampleRate / kMsPerSecond));
}

Status audioGraphObj::SetPositionToCue(std::string_view name) {
    if (!mWave) return kAudioNoSuchCue;
    const auto cue = std::ranges::find_if(mWave->GetCues(), [name](const waveCue& other) {
        return other.name.size() == name.size() && strncasecmp(other.name.data(), name.data(), name.size()) == 0;
    });
    if (cue == mWave->GetCues().end()) return kAudioNoSuchCue;
    mPlayer->SetPosition(ToOutputFrames(cue->frame));
    return kNoError;
}
