/*
 * Moves frames from an input into a ring in blocks of 512 and copies them out by time, the work
 * being shared between a background fill and the reader. Read copies frames that are held;
 * otherwise it stops the puller, and EnsureData restarts the ring at the slice's time and fills it
 * on the reader's own thread. Both kinds of fill go through FillAhead and PullBlock, which need
 * mRunning to be set. The pull guard covers the fetching of a block, the data guard the times and
 * indices. A failed, silent or invalid block marks the end of the data.
 */
#include "Gravix/audio/units/RoundBufferListQueue.h"

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/foundation/AUBufferListUtils.h"
#include "Gravix/audio/units/Puller.h"

namespace {

using platform::AudioSlice;
using platform::kAudioUnitRenderActionOutputIsSilence;

constexpr std::int64_t kSeekGrain = 16;

std::int64_t WholeBlocks(std::int64_t frames) {
    using Queue = RoundBufferListQueue;
    // Rounds up: 513 becomes 1024, while 512 and 0 stay as they are.
    return (frames + Queue::kBlockFrames - 1) / Queue::kBlockFrames * Queue::kBlockFrames;
}

}  // namespace

void BufferManager::Allocate(const platform::AudioFormat& format, std::int64_t ringFrames) {
    mRing.Allocate(format, ringFrames);
    mRing.PrepareBuffer(format, ringFrames);
}

void BufferManager::Deallocate() {
    mRing.Deallocate();
}

void RoundBufferListQueue::SetInput(platform::AUInputElement* input, const platform::AudioFormat& format) {
    // Only noted here; a new format reaches the ring at the next Allocate.
    mInput = input;
    mFormat = format;
}

void RoundBufferListQueue::SetCapacity(std::int64_t frames) {
    // 1000 frames give 1024 + 512 = 1536; zero or less still gives one block.
    const std::int64_t capacity = WholeBlocks(std::max<std::int64_t>(frames, 0)) + kBlockFrames;
    if (capacity == mCapacity) return;
    mCapacity = capacity;
    Allocate();
}

// The puller is stopped before the data guard is taken, here and in Deallocate: a fill needs that
// guard for each block, so waiting for the fill with the guard held would never end.
void RoundBufferListQueue::Allocate() {
    if (!mInput) return;
    (void)StopPulling();
    {
        const CAGuard::Locker locker(mDataGuard);
        // mCapacity is the size asked for, mRingFrames the size of the ring that exists, 0 when
        // there is none.
        mRingFrames = mCapacity;
        mBuffers.Allocate(mFormat, mCapacity);
    }
    Reset();
}

void RoundBufferListQueue::Deallocate() {
    (void)StopPulling();
    const CAGuard::Locker locker(mDataGuard);
    mBuffers.Deallocate();
    mRingFrames = 0;
    mInput = nullptr;
}

void RoundBufferListQueue::Reset() {
    const CAGuard::Locker locker(mDataGuard);
    ResetTimes();
}

// The caller holds the data guard. Equal first and write times mean an empty ring, and mRingStart
// must then be 0, because RingIndex answers 0 for an empty ring and the next block goes there. A
// remembered end would keep FillAhead from filling at the new time, so it is cleared too.
void RoundBufferListQueue::ResetTimes() {
    mFirstTime = mWriteTime = mReadTime = mRingStart = 0;
    mEndStatus = platform::kNoError;
    mEndFlags = 0;
    mEndTime = 0;
}

void RoundBufferListQueue::SetTime(std::int64_t time) {
    const CAGuard::Locker locker(mDataGuard);
    ResetTimes();
    mFirstTime = mWriteTime = mReadTime = time;
}

std::int64_t RoundBufferListQueue::GetTime() const {
    const CAGuard::Locker locker(mDataGuard);
    return mWriteTime;
}

std::pair<std::int64_t, std::int64_t> RoundBufferListQueue::GetHeldRange() const {
    const CAGuard::Locker locker(mDataGuard);
    return {mFirstTime, mWriteTime};
}

// Under the data guard.
bool RoundBufferListQueue::IsHeld(std::int64_t time, std::int64_t frames) const {
    return time < mWriteTime && time >= mFirstTime && time + frames <= mWriteTime && time + frames >= mFirstTime &&
           mFirstTime != mWriteTime;
}

bool RoundBufferListQueue::HasEnded() const {
    // A silent block ends the data just as a failure does, and FillAhead pulls nothing more until
    // ResetTimes.
    return mEndStatus != platform::kNoError || (mEndFlags & kAudioUnitRenderActionOutputIsSilence);
}

std::int64_t RoundBufferListQueue::RingIndex(std::int64_t time) const {
    if (mFirstTime == mWriteTime || time < mFirstTime || mRingFrames == 0) return 0;
    // The oldest frame lies at mRingStart. In a ring of 1536 with mRingStart 512 and mFirstTime
    // 1024, time 2100 lies at (512 + 2100 - 1024) % 1536 = 52.
    return (mRingStart + time - mFirstTime) % mRingFrames;
}

bool RoundBufferListQueue::WantsPulling() const {
    const CAGuard::Locker locker(mDataGuard);
    // True once less than half the ring is unread, so below 768 frames in a ring of 1536.
    return 2 * Buffered() < mRingFrames && !HasEnded() && mRunning;
}

void RoundBufferListQueue::StartPulling() {
    mRunning = true;
    if (WantsPulling()) Puller::GetInstance().Add(*this);
}

platform::Status RoundBufferListQueue::StopPulling() {
    // Makes a fill under way leave FillAhead before its next block.
    mStopRequested = true;
    // Only a running queue is handed to the puller. This also waits for a fill that the puller has taken up but not
    // yet begun.
    if (mRunning) Puller::GetInstance().Remove(*this);
    // Waits until FillInBackground has put the condition back to 0. mRunning is cleared only
    // afterwards, because PullBlock drops the block it has just pulled when the queue is not
    // running.
    mPullGuard.LockWhenCondition(0);
    mPullGuard.Unlock();
    mStopRequested = false;
    mRunning = false;
    return platform::kNoError;
}

void RoundBufferListQueue::Seek(std::int64_t time) {
    {
        // Keeps the times from changing between the moment a fill picks its time and the moment it
        // stores that block.
        const CAGuard::Locker pulling(mPullGuard);
        const CAGuard::Locker locker(mDataGuard);
        if (!IsHeld(time, 1) && !HasEndedBy(time)) {
            ResetTimes();
            // 1000 becomes 992, so the first block pulled, 992 to 1504, still covers the time
            // asked for.
            mFirstTime = mWriteTime = mReadTime = std::max<std::int64_t>(time, 0) / kSeekGrain * kSeekGrain;
        }
    }
    if (WantsPulling()) Puller::GetInstance().Add(*this);
}

platform::Status RoundBufferListQueue::Prefetch(std::int64_t time, std::int64_t frames) {
    if (mRunning) return platform::kAudioCannotDoInCurrentContext;
    mRunning = true;
    const std::int64_t count = frames == 0 || frames > mCapacity ? mCapacity : WholeBlocks(frames);
    const platform::Status status = CatchStatus([&] {
        const CAGuard::Locker pulling(mPullGuard);
        // At least kMinimumFill is filled, or the whole ring if that is smaller: 600 frames asked
        // of a ring of 1536 make a count of 1024, yet three blocks are pulled.
        EnsureData(time, count);
    });
    mRunning = false;
    return status;
}

void RoundBufferListQueue::Read(platform::AudioUnitRenderActionFlags& ioActionFlags, AudioSlice& ioData) {
    // Whether the frames are held is asked under the same guard that copies them, so that the puller cannot pass
    // over them in between.
    if (!HandOut(ioActionFlags, ioData, true)) {
        (void)StopPulling();
        // StopPulling has just cleared it; without it FillAhead would pull nothing and the slice
        // would come out silent.
        mRunning = true;
        const CAGuard::Locker pulling(mPullGuard);
        EnsureData(ioData.time, WholeBlocks(2 * ioData.Frames()));
        HandOut(ioActionFlags, ioData, false);
    }
    StartPulling();
}

// Under the pull guard.
void RoundBufferListQueue::EnsureData(std::int64_t time, std::int64_t frames) {
    {
        const CAGuard::Locker locker(mDataGuard);
        if (HasEndedBy(time) || IsHeld(time, frames)) return;
    }
    // Thrown before SetTime, so that the frames already held stay.
    if (!mInput) throw CAException(platform::kAudioUninitialized);
    SetTime(time);
    FillAhead(std::max(frames, kMinimumFill));
}

// Never more than the ring holds, so that a small ring keeps the frames that a reader waits for. What is buffered is
// counted before each block, so that frames read meanwhile are made up for in the same fill.
void RoundBufferListQueue::FillAhead(std::int64_t frames) {
    // The pull guard is taken anew for each block, which lets a Seek in between two blocks of a
    // background fill. When EnsureData calls, the thread already holds the guard and takes it a
    // second time.
    for (;;) {
        const CAGuard::Locker pulling(mPullGuard);
        std::int64_t time = 0;
        {
            const CAGuard::Locker locker(mDataGuard);
            // A block is pulled only if it fits beside the unread frames, so PullBlock writes over
            // frames that were read, not over those still waiting.
            if (HasEnded() || std::min(frames, mRingFrames) - Buffered() < kBlockFrames) return;
            time = mWriteTime;
        }
        if (!mRunning || mStopRequested) return;
        platform::AudioUnitRenderActionFlags flags = 0;
        PullBlock(flags, time, kBlockFrames);
    }
}

void RoundBufferListQueue::PullBlock(platform::AudioUnitRenderActionFlags& ioActionFlags, std::int64_t time,
                                     std::int64_t frames) {
    {
        const CAGuard::Locker locker(mDataGuard);
        if (HasEndedBy(time)) return;
    }
    if (!mInput) throw CAException(platform::kAudioUninitialized);
    platform::SliceBuffer buffer;
    AudioSlice block = buffer.Slice(time, frames);
    // Pulled without the data guard, so that a reader can copy held frames while the input works.
    platform::Status status = mInput->PullInput(block);
    if (block.silent) ioActionFlags |= kAudioUnitRenderActionOutputIsSilence;
    if (status == platform::kNoError && !AUBufferListUtils::BufferIsValid(block)) status = platform::kEndOfFileError;

    const CAGuard::Locker locker(mDataGuard);
    mEndStatus = status;
    mEndFlags = ioActionFlags;
    if (status != platform::kNoError || (ioActionFlags & kAudioUnitRenderActionOutputIsSilence) || !mRunning) {
        // The block is not stored. If it ended the data at 1024, the frames before 1024 stay
        // readable and a read from 1024 on is silent.
        mEndTime = time;
        return;
    }
    const std::int64_t at = RingIndex(mWriteTime);
    const std::int64_t first = std::min(frames, mRingFrames - at);
    AudioSlice toEnd = mBuffers.mRing.GetBufferList(at, first);
    AUBufferListUtils::CopyContents(toEnd, block.Part(0, first));
    if (first < frames) {
        AudioSlice fromStart = mBuffers.mRing.GetBufferList(0, frames - first);
        AUBufferListUtils::CopyContents(fromStart, block.From(first));
    }
    mWriteTime = time + frames;
    // The oldest frames give way: in a full ring of 1536 that holds 0 to 1536, one more block
    // makes an excess of 512, and both mFirstTime and mRingStart become 512.
    if (const std::int64_t excess = mWriteTime - mFirstTime - mRingFrames; excess > 0) {
        mFirstTime += excess;
        mRingStart = (mRingStart + excess) % mRingFrames;
    }
}

// Copied under the data guard, so that the puller never writes frames that are being read. Frames past the newest
// held one, at the end of the data, are silence. Asked to, it hands out nothing unless every frame is held or the
// data has ended by the slice's time.
bool RoundBufferListQueue::HandOut(platform::AudioUnitRenderActionFlags& ioActionFlags, AudioSlice& ioData,
                                   bool onlyWhenReady) {
    const std::int64_t time = ioData.time;
    const std::int64_t frames = ioData.Frames();
    const CAGuard::Locker locker(mDataGuard);
    if (onlyWhenReady && !IsHeld(time, frames) && !HasEndedBy(time)) return false;
    if (frames > mCapacity) throw CAException(platform::kAudioTooManyFrames);
    if (mRingFrames == 0) throw CAException(kMissingObjectError);
    // Buffered counts from here, so this is what makes room for new blocks.
    mReadTime = time + frames;
    // For 512 frames from 1000 with mWriteTime at 1200, 200 are copied and 312 silenced.
    const std::int64_t held = !HasEndedBy(time) && IsHeld(time, 1) ? std::min(frames, mWriteTime - time) : 0;
    const std::int64_t at = RingIndex(time);
    const std::int64_t first = std::min(held, mRingFrames - at);
    AudioSlice toEnd = ioData.Part(0, first);
    AUBufferListUtils::CopyContents(toEnd, mBuffers.mRing.GetBufferList(at, first));
    if (first < held) {
        AudioSlice fromStart = ioData.Part(first, held - first);
        AUBufferListUtils::CopyContents(fromStart, mBuffers.mRing.GetBufferList(0, held - first));
    }
    if (held < frames) {
        AudioSlice rest = ioData.From(held);
        AUBufferListUtils::SilenceBuffer(rest);
    }
    ioData.silent = held == 0;
    if (held == 0) ioActionFlags |= kAudioUnitRenderActionOutputIsSilence;
    return true;
}

void RoundBufferListQueue::FillInBackground() {
    {
        const CAGuard::Locker locker(mPullGuard);
        // Stays 1 through the whole fill although the guard is let go between blocks, so
        // StopPulling waits for the end of the fill and not just for a gap.
        mPullGuard.mCondition = 1;
    }
    // Low on frames, a stop waits for a short fill; the rest of the ring is filled after it, and a stop may end that
    // between two blocks.
    std::int64_t buffered = 0;
    {
        const CAGuard::Locker locker(mDataGuard);
        buffered = Buffered();
    }
    if (buffered < 2 * kMinimumFill) {
        // Taking the request back lets the short fill run. It is put back before the long fill,
        // which then returns without pulling.
        const bool stopRequested = mStopRequested.exchange(false);
        FillAhead(std::min(mCapacity, kMinimumFill));
        if (stopRequested) mStopRequested = true;
    }
    FillAhead(mCapacity);
    mPullGuard.Lock();
    mPullGuard.UnlockWithCondition(0);
}
