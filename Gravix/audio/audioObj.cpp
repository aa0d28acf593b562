#include "Gravix/audio/audioObj.h"

#include <strings.h>

#include "Gravix/audio/sources/AUFileSource.h"
#include "Gravix/audio/sources/GXSource.h"

namespace {

using Code = audioNotice::Code;

constexpr std::int64_t kMsPerSecond = 1000;
// Enough to start at once; the puller reads the rest.
constexpr std::uint32_t kShortestReadAheadMs = 200;

std::int64_t FramesIn(std::int64_t milliseconds) {
    return milliseconds * platform::kOutputSampleRate / kMsPerSecond;
}

}  // namespace

audioObj::audioObj(int spatialType, bool enabled)
    : mEnabled(enabled), mPlayer(GXPlayerFactory::GetPlayer(spatialType, 0)) {}

void audioObj::LoadFromWave(std::unique_ptr<waveObj> wave) {
    mWave = std::move(wave);
    const waveHeader& header = mWave->GetHeader();
    const bool endless = header.loopCount == waveHeader::kEndless;
    mPlayer->SetBuffered(!(endless && mWave->IsInMemory() && mPlayer->GetSpatialType() == kAudioFollowsPointer));
    mPlayer->SetSource(AUSourceCreatorInfo{&GXSource::Create, mWave.get()});
    mPlayer->SetLoopCount(endless ? TimeManagerUnit::kEndless : header.loopCount);
    mPlayer->SetLoopStart(ToOutputFrames(header.loopStart));
    mPlayer->SetLoopEnd(ToOutputFrames(header.loopEnd));
    mLooping = header.loopCount != 0;
}

void audioObj::LoadFromFile(const std::filesystem::path& path) {
    mPlayer->SetBuffered(true);
    mPlayer->SetSource(path);
}

void audioObj::Prepare(std::uint32_t startMs, std::optional<Point> position) {
    mPlayer->SetTimeDelegate(this);
    mPlayer->SetGraphDelegate(this);
    // A sound that cannot be placed is still heard, from where it was.
    audioSetSpatialFirstPosition(mPlayer.get(), position);
    Rewind();
    mPlayer->PrefetchBuffer(FramesIn(std::max(startMs, kShortestReadAheadMs)));
}

std::int64_t audioObj::ToOutputFrames(std::int64_t sourceFrames) const {
    return sourceFrames * platform::kOutputSampleRate / mPlayer->GetInputFormat().sampleRate;
}

void audioObj::RequireEnabled() const {
    if (!mEnabled) throw CAException(kAudioDisabled);
}

void audioObj::RequireOpen() const {
    if (mState == State::kClosed) throw CAException(kAudioNotOpen);
}

void audioObj::RequireAtRest() const {
    if (mState == State::kPaused) throw CAException(kAudioPaused);
    if (mState == State::kPlaying) throw CAException(kAudioPlaying);
}

void audioObj::Enter(State state, Code notice) {
    mState = state;
    if (mCallback) mCallback(this, {notice});
}

void audioObj::SetEnabled(bool enabled) {
    const std::scoped_lock lock(mPlayer->ActionGuard());
    mEnabled = enabled;
    if (enabled && mState == State::kPlaying)
        mPlayer->Start();
    else
        mPlayer->Stop();
}

void audioObj::Open() {
    RequireEnabled();
    if (mState != State::kClosed) throw CAException(kAudioAlreadyOpen);
    mState = State::kOpen;
}

void audioObj::Close() {
    RequireOpen();
    RequireAtRest();
    mState = State::kClosed;
}

void audioObj::Play(audioNotifyProc notify) {
    const std::scoped_lock lock(mPlayer->ActionGuard());
    RequireEnabled();
    RequireOpen();
    RequireAtRest();
    mCallback = std::move(notify);
    mPlayer->Start();
    Enter(State::kPlaying, Code::kStarted);
}

void audioObj::Pause() {
    const std::scoped_lock lock(mPlayer->ActionGuard());
    RequireEnabled();
    if (mState != State::kPlaying) throw CAException(kAudioNotPlaying);
    mPlayer->Stop();
    Enter(State::kPaused, Code::kPaused);
}

void audioObj::Resume() {
    const std::scoped_lock lock(mPlayer->ActionGuard());
    RequireEnabled();
    if (mState != State::kPaused) throw CAException(kAudioNotPaused);
    mPlayer->Start();
    Enter(State::kPlaying, Code::kResumed);
}

void audioObj::Stop() {
    const std::scoped_lock lock(mPlayer->ActionGuard());
    RequireOpen();
    if (mState == State::kOpen) return;
    mPlayer->Stop();
    Enter(State::kOpen, Code::kStopped);
}

void audioObj::ReleaseLoop() {
    GetPlayer().SetLooping(false);
    mLoopReleased = true;
}

void audioObj::Rewind() {
    mLoopReleased = false;
    mPlayer->SetLooping(mLooping);
    mPlayer->ResetTimeManager();
}

void audioObj::SetPosition(std::uint32_t milliseconds) {
    RequireAtRest();
    mPlayer->SetPosition(milliseconds == kAudioEndPosition ? mPlayer->GetEndPosition() : FramesIn(milliseconds));
    if (milliseconds == 0) Rewind();
}

void audioObj::SetPositionToCue(std::string_view name) {
    RequireAtRest();
    if (!mWave) return;
    const auto cue = std::ranges::find_if(mWave->GetCues(), [name](const waveCue& other) {
        return other.name.size() == name.size() && strncasecmp(other.name.data(), name.data(), name.size()) == 0;
    });
    if (cue != mWave->GetCues().end()) mPlayer->SetPosition(ToOutputFrames(cue->frame));
}

void audioObj::SetVolume(std::uint32_t volume) {
    mPlayer->SetVolume(static_cast<float>(volume) / kAudioUnityGain);
}

unsigned audioObj::GetStatus() const {
    const State state = mState;
    return (state != State::kClosed ? kAudioIsOpen : 0) | (state == State::kPaused ? kAudioIsPaused : 0) |
           (state == State::kPlaying ? kAudioIsPlaying : 0) | (mLoopReleased ? kAudioLoopIsReleased : 0) |
           (mLooping ? kAudioIsLooping : 0);
}

std::int64_t audioObj::GetDuration() const {
    if (mWave) return mWave->GetHeader().frameCount * kMsPerSecond / mWave->GetHeader().sampleRate;
    return mPlayer->GetEndPosition() * kMsPerSecond / platform::kOutputSampleRate;
}

GXSoundPlayer& audioObj::GetPlayer() {
    RequireEnabled();
    RequireOpen();
    return *mPlayer;
}

Status audioObj::TimeNotify(const AUTimeEvent& event) {
    if (event.events & AUTimeEvent::kPastEnd) return kNoError;
    if (mWave && mCallback) {
        const auto cue = std::ranges::find_if(mWave->GetCues(), [&](const waveCue& other) {
            const std::int64_t frame = ToOutputFrames(other.frame);
            return frame >= event.position && frame < event.position + event.frames;
        });
        if (cue != mWave->GetCues().end()) mCallback(this, {Code::kCue, cue->name});
    }
    const auto frames = static_cast<std::uint32_t>(event.frames);
    try {
        if (mPlayer->IsMoving() && mPlayer->GetSpatialType() != kAudioPlain)
            mPlayer->StepMotion(event.events, frames);
        else if (mPlayer->GetSpatialType() == kAudioFollowsPointer)
            mPlayer->StepTracking(event.events, frames);
    } catch (const CAException&) {
        // A sound that cannot be moved plays on from where it is.
    }
    return kNoError;
}

void audioObj::GraphStopped(AUGraphWrapperBase& /*graph*/, bool stoppedEarly) {
    if (!stoppedEarly) Enter(State::kOpen, Code::kEnded);
}
