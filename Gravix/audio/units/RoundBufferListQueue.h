#pragma once

#include <optional>
#include <vector>

#include "Gravix/additions/CAConditionGuard.h"
#include "Gravix/audio/foundation/AUExtendedBufferList.h"
#include "platform/audio/AUBase.h"

// A ring of frames that were pulled ahead of time from a unit's input, read by their time. While it is started the
// puller keeps it filled; a reader that asks for frames it does not hold fills it itself.
class RoundBufferListQueue {
public:
    explicit RoundBufferListQueue(platform::AUBase& owner) : mOwner(owner) {}
    ~RoundBufferListQueue() { StopPulling(); }

    // Rounded up to whole blocks, plus one. Empties the ring.
    void SetCapacity(std::int64_t frames);
    std::int64_t GetCapacity() const { return mRing.mAllocatedFrames; }
    void Reset();

    void StartPulling();
    // Returns when the puller has let go of the queue.
    void StopPulling();
    // A count of 0 means the whole capacity.
    void Prefetch(std::int64_t time, std::int64_t frames);
    void Read(platform::AudioSlice& slice);
    // For the puller.
    void FillInBackground();

private:
    void SetTime(std::int64_t time);
    void MoveReaderTo(std::int64_t time);
    bool TryRead(platform::AudioSlice& slice);
    bool PullBlock(std::int64_t wantedAhead);

    platform::AUBase& mOwner;
    std::atomic<bool> mRunning = false;
    // One filler at a time; its condition is 1 while the puller fills this queue. Taken before the data guard.
    CAConditionGuard mPullGuard{"RoundBufferListQueue::mPullGuard", 0};
    CAGuard mDataGuard{"RoundBufferListQueue::mDataGuard"};
    // A frame lies at its time modulo the capacity.
    AUExtendedBufferList mRing;
    std::int64_t mFirstTime = 0;
    std::int64_t mWriteTime = 0;
    std::int64_t mReadTime = 0;
    bool mEnded = false;  // Nothing follows the write time.
};
