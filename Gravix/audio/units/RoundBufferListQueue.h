#pragma once

#include <atomic>

#include "Gravix/additions/CAConditionGuard.h"
#include "Gravix/audio/foundation/AUExtendedBufferList.h"
#include "platform/audio/AUBase.h"

// The buffer lists of a queue: the ring of frames pulled ahead. A region that passes the ring's end is copied out in
// two parts, so no scratch list is needed.
class BufferManager {
public:
    void Allocate(const platform::AudioFormat& format, std::int64_t ringFrames);
    void Deallocate();

    AUExtendedBufferList mRing;
};

// A ring of frames pulled ahead of time from a unit's input, read by their time. While it is started the puller
// keeps it filled; a reader that asks for frames it does not hold fills it itself. Times are sample frames.
class RoundBufferListQueue {
public:
    static constexpr std::int64_t kBlockFrames = 512;
    static constexpr std::int64_t kMinimumFill = 9216;

    RoundBufferListQueue() = default;
    RoundBufferListQueue(const RoundBufferListQueue&) = delete;
    RoundBufferListQueue& operator=(const RoundBufferListQueue&) = delete;
    virtual ~RoundBufferListQueue() { Deallocate(); }

    // The input that the queue pulls, from its unit's initialization on; its format is the ring's.
    void SetInput(platform::AUInputElement* input, const platform::AudioFormat& format);
    bool HasInput(const platform::AUInputElement* input) const { return mInput == input; }
    // Rounded up to whole blocks, plus one; a new size makes the ring anew.
    void SetCapacity(std::int64_t frames);
    std::int64_t GetCapacity() const { return mCapacity; }
    // Without an input it does nothing.
    virtual void Allocate();
    void Deallocate();
    void Reset();
    void SetTime(std::int64_t time);
    // Just after the newest frame held.
    std::int64_t GetTime() const;
    // The first and the write time.
    std::pair<std::int64_t, std::int64_t> GetHeldRange() const;

    void StartPulling();
    // Returns when no fill of the queue runs any more.
    [[nodiscard]] platform::Status StopPulling();
    // A time that is not held starts the ring there, rounded down to 16 frames.
    void Seek(std::int64_t time);
    // Fills the ring from the time on, on the calling thread; 0 frames means the whole capacity. -10863 while pulling.
    [[nodiscard]] platform::Status Prefetch(std::int64_t time, std::int64_t frames);
    // Fills the slice with the frames of its time. Render thread.
    void Read(platform::AudioUnitRenderActionFlags& ioActionFlags, platform::AudioSlice& ioData);
    // For the puller.
    void FillInBackground();

private:
    bool IsHeld(std::int64_t time, std::int64_t frames) const;
    bool HasEnded() const;
    bool HasEndedBy(std::int64_t time) const { return HasEnded() && mEndTime <= time; }
    std::int64_t Buffered() const { return mWriteTime - mReadTime; }
    std::int64_t RingIndex(std::int64_t time) const;
    bool WantsPulling() const;
    void ResetTimes();
    void EnsureData(std::int64_t time, std::int64_t frames);
    void FillAhead(std::int64_t frames);
    void PullBlock(platform::AudioUnitRenderActionFlags& ioActionFlags, std::int64_t time, std::int64_t frames);
    bool HandOut(platform::AudioUnitRenderActionFlags& ioActionFlags, platform::AudioSlice& ioData, bool onlyWhenReady);

    platform::AUInputElement* mInput = nullptr;
    platform::AudioFormat mFormat;
    std::int64_t mCapacity = 0;
    std::int64_t mFirstTime = 0;
    std::int64_t mWriteTime = 0;
    std::int64_t mReadTime = 0;
    std::int64_t mRingFrames = 0;
    std::int64_t mRingStart = 0;
    BufferManager mBuffers;
    platform::Status mEndStatus = platform::kNoError;
    platform::AudioUnitRenderActionFlags mEndFlags = 0;
    std::int64_t mEndTime = 0;
    // Its condition is 1 while the puller fills this queue. Taken before the data guard.
    CAConditionGuard mPullGuard{"RoundBufferListQueue::mPullGuard", 0};
    // The times, the ring's indices and the end of the data.
    mutable CAGuard mDataGuard{"RoundBufferListQueue::mDataGuard"};
    std::atomic<bool> mRunning = false;
    std::atomic<bool> mStopRequested = false;
};
