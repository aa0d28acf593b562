#include "Gravix/audio/audioGraphObj.h"

#include "Gravix/audio/audioDevices.h"
#include "Gravix/audio/sources/AUFileSource.h"
#include "Gravix/audio/sources/GXSource.h"
#include "Gravix/graphics/dcStrings.h"

namespace {

using Code = audioNotice::Code;

constexpr double kMsPerSecond = 1000;

}  // namespace

void GXAudioNotifyTranslator::GraphStopped(AUGraphWrapperBase& /*graph*/, bool stoppedEarly) {
    const std::scoped_lock lock(mNotificationGuard);
    // A sound that its caller stopped, and that reached its end while it faded out, has ended already.
    if (!stoppedEarly && mOwner.mPlaying.exchange(false)) mOwner.Notify(Code::kEnded);
    ReleasePendingDeleter();
}

void GXAudioNotifyTranslator::ReleasePendingDeleter() {
    if (Deleter* deleter = mPendingDeleter.exchange(nullptr)) deleter->mReady = true;
}

Status GXAudioNotifyTranslator::TimeNotify(const AUTimeEvent& event) {
    if (event.events & AUTimeEvent::kPastEnd) return kNoError;
    const std::scoped_lock lock(mNotificationGuard);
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
    // Does the deletion when it is destroyed.
    class Deleter final : public GXAudioNotifyTranslator::Deleter {
    public:
        explicit Deleter(audioGraphObj& object) : mObject(object) {}
        Deleter(const Deleter&) = delete;
        Deleter& operator=(const Deleter&) = delete;

        ~Deleter() override {
            if (mObject.mTranslator) mObject.mTranslator->WaitForNotifications();
            mObject.Dispose();
            audioModuleState& module = *audioGetModuleState();
            if (mObject.mNext) mObject.mNext->mPrev = mObject.mPrev;
            (mObject.mPrev ? mObject.mPrev->mNext : module.objects) = mObject.mNext;
            mObject.mTag = 0;
            delete &mObject;
        }

        // The first round answers only for a graph that stopped already; later ones also look at the graph itself,
        // which a lost output device no longer renders.
        bool IsReadyToDelete() override {
            if (!mPolled) {
                mPolled = true;
                return IsReady();
            }
            return IsReady() || !mObject.IsRendered() || !audioIsOutputDeviceAlive();
        }

    private:
        audioGraphObj& mObject;
        bool mPolled = false;
    };

    if (!object) return audioSetLastError(kAudioInvalidObject);
    if (const Status status = object->Lock(-1)) return status;
    if (object->IsOpen()) {
        object->Unlock();
        return audioSetLastError(kAudioAlreadyOpen);
    }
    auto& graphObject = static_cast<audioGraphObj&>(*object);
    GXAudioNotifyTranslator* translator = graphObject.mTranslator.get();
    GXSoundPlayer* player = graphObject.mPlayer.get();
    if (graphObject.mDeletionPending) {
        object->Unlock();
        return audioSetLastError(kNoError);
    }
    // Unlike the interface's other operations, the lock is given up here: the player's render thread takes it to
    // finish the stop that the deletion waits for.
    const bool fadingOut = translator && player && graphObject.IsRendered() && audioIsOutputDeviceAlive();
    if (fadingOut) {
        // The cues and the placement are over; the end that the stop's fade-out may still reach gives no notice, as
        // the object is no longer playing.
        player->SetTimeDelegate(nullptr);
        if (graphObject.mWave && graphObject.mSourceKind == SourceKind::kHandle)
            graphObject.mWave->DetachMemory(graphObject.GetRemainingBytes());
        auto deleter = std::make_unique<Deleter>(graphObject);
        translator->mPendingDeleter = deleter.get();
        graphObject.mDeletionPending = true;
        object->Unlock();
        CAAutoRemovableObject::Add(std::move(deleter));
    } else {
        object->Unlock();
        Deleter{graphObject};
    }
    return audioSetLastError(kNoError);
}

bool audioGraphObj::IsRendered() const {
    return mPlayer->IsGraphRunning() || mPlayer->IsStopPending();
}

std::uint64_t audioGraphObj::GetRemainingBytes() const {
    // From a little before the position, so that what the player still holds is covered, up to a bounded length.
    constexpr std::int64_t kBehindFrames = 512;
    constexpr std::int64_t kMostFrames = 1536;
    const std::int64_t outputFrames = std::max<std::int64_t>(
        mPlayer->GetEndPosition() - std::max<std::int64_t>(mPlayer->GetPosition() - kBehindFrames, 0), 0);
    const std::int64_t inputFrames =
        std::min(outputFrames * mPlayer->GetInputFormat().sampleRate / platform::kOutputSampleRate, kMostFrames);
    return static_cast<std::uint64_t>(inputFrames) * mWave->GetFormat().BytesPerFrame();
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
    (void)audioSetSpatialFirstPosition(mPlayer.get(), position);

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
    // The buffer is filled before the first start, as far as it holds or to the start offset, if that is further.
    const auto startFrames = static_cast<std::int64_t>(mStartMs * platform::kOutputSampleRate / kMsPerSecond);
    mPlayer->PrefetchBuffer(mPlayer->GetPosition(),
                            std::max(startFrames, static_cast<std::int64_t>(mPlayer->GetBufferFrames())));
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
        return strnicmp(other.name, name, std::max(other.name.size(), name.size())) == 0;
    });
    if (cue == mWave->GetCues().end()) return kAudioNoSuchCue;
    mPlayer->SetPosition(ToOutputFrames(cue->frame));
    return kNoError;
}
