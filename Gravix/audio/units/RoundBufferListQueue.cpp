#include "Gravix/audio/units/RoundBufferListQueue.h"

#include "Gravix/audio/foundation/AUBufferListUtils.h"
#include "Gravix/audio/units/Puller.h"

namespace {

constexpr std::int64_t kBlockFrames = platform::kSliceFrames;
constexpr std::int64_t kMinimumFill = 9216;

std::int64_t WholeBlocks(std::int64_t frames) {
    return (frames + kBlockFrames - 1) / kBlockFrames * kBlockFrames;
}

// A region of the ring that passes its end continues at its start.
void CopyIntoRing(const platform::AudioSlice& from, AUExtendedBufferList& ring, std::int64_t time) {
    const std::int64_t at = time % ring.mAllocatedFrames;
    const std::int64_t first = std::min(from.Frames(), ring.mAllocatedFrames - at);
    platform::AudioSlice toEnd = ring.GetBufferList(at, first);
    AUBufferListUtils::CopyContents(toEnd, from.Part(0, first));
    platform::AudioSlice fromStart = ring.GetBufferList(0, from.Frames() - first);
    AUBufferListUtils::CopyContents(fromStart, from.From(first));
}

void CopyFromRing(AUExtendedBufferList& ring, std::int64_t time, const platform::AudioSlice& to) {
    const std::int64_t at = time % ring.mAllocatedFrames;
    const std::int64_t first = std::min(to.Frames(), ring.mAllocatedFrames - at);
    platform::AudioSlice fromAt = to.Part(0, first);
    AUBufferListUtils::CopyContents(fromAt, ring.GetBufferList(at, first));
    platform::AudioSlice rest = to.From(first);
    AUBufferListUtils::CopyContents(rest, ring.GetBufferList(0, to.Frames() - first));
}

}  // namespace

void RoundBufferListQueue::SetCapacity(std::int64_t frames) {
    const CAGuard::Locker pulling(mPullGuard);
    const CAGuard::Locker locker(mDataGuard);
    // A parked player's ring is kept when its size fits: what it holds is never read before it is written again.
    const std::int64_t size = WholeBlocks(frames) + kBlockFrames;
    if (GetCapacity() != size) {
        const platform::AudioFormat stereo;
        mRing.Allocate(stereo, size);
        mRing.PrepareBuffer(stereo, size);
    }
    SetTime(0);
}

void RoundBufferListQueue::Reset() {
    const CAGuard::Locker pulling(mPullGuard);
    const CAGuard::Locker locker(mDataGuard);
    SetTime(0);
}

void RoundBufferListQueue::SetTime(std::int64_t time) {
    mFirstTime = mWriteTime = mReadTime = time;
    mEnded = false;
}

void RoundBufferListQueue::MoveReaderTo(std::int64_t time) {
    const CAGuard::Locker locker(mDataGuard);
    if (time < mFirstTime || (time > mWriteTime && !mEnded)) SetTime(time);
    mReadTime = time;
}

void RoundBufferListQueue::StartPulling() {
    mRunning = true;
    const CAGuard::Locker locker(mDataGuard);
    if (!mEnded && 2 * (mWriteTime - mReadTime) < GetCapacity()) Puller::GetInstance().Add(*this);
}

void RoundBufferListQueue::StopPulling() {
    if (mRunning.exchange(false)) Puller::GetInstance().Remove(*this);
}

void RoundBufferListQueue::Prefetch(std::int64_t time, std::int64_t frames) {
    const CAGuard::Locker pulling(mPullGuard);
    MoveReaderTo(time);
    while (PullBlock(frames == 0 ? GetCapacity() : WholeBlocks(frames))) {
    }
}

void RoundBufferListQueue::Read(platform::AudioSlice& slice) {
    if (!TryRead(slice)) {
        StopPulling();
        Prefetch(slice.time, kMinimumFill);
        if (!TryRead(slice)) AUBufferListUtils::SilenceBuffer(slice);
    }
    StartPulling();
}

bool RoundBufferListQueue::TryRead(platform::AudioSlice& slice) {
    const CAGuard::Locker locker(mDataGuard);
    const std::int64_t held = std::clamp<std::int64_t>(mWriteTime - slice.time, 0, slice.Frames());
    if (slice.time < mFirstTime || (held < slice.Frames() && !mEnded)) return false;
    if (held > 0) CopyFromRing(mRing, slice.time, slice.Part(0, held));
    platform::AudioSlice rest = slice.From(held);
    AUBufferListUtils::SilenceBuffer(rest);
    slice.silent = held == 0;
    mReadTime = slice.time + slice.Frames();
    return true;
}

void RoundBufferListQueue::FillInBackground() {
    while (mRunning) {
        mPullGuard.Lock();
        mPullGuard.mCondition = 1;
        const bool more = PullBlock(GetCapacity());
        mPullGuard.UnlockWithCondition(0);
        if (!more) return;
    }
}

bool RoundBufferListQueue::PullBlock(std::int64_t wantedAhead) {
    mDataGuard.Lock();
    if (mEnded || mWriteTime - mReadTime + kBlockFrames > std::min(wantedAhead, GetCapacity())) {
        mDataGuard.Unlock();
        return false;
    }
    platform::SliceBuffer buffer;
    platform::AudioSlice block = buffer.Slice(mWriteTime);
    mDataGuard.Unlock();
    const bool failed = mOwner.PullInput(block) != platform::kNoError;
    const CAGuard::Locker locker(mDataGuard);

    mEnded = failed || block.silent;
    if (mEnded) return false;
    CopyIntoRing(block, mRing, mWriteTime);
    mWriteTime += kBlockFrames;
    mFirstTime = std::max(mFirstTime, mWriteTime - GetCapacity());
    return true;
}
