#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "Gravix/audio/units/AUAdapterBase.h"

// A stretch of a sound's timeline that has just been rendered.
struct AUTimeEvent {
    static constexpr unsigned kRendered = 0x01;
    static constexpr unsigned kPastEnd = 0x04;  // Nothing was left to play.
    static constexpr unsigned kReachedEnd = 0x08;
    static constexpr unsigned kLooped = 0x10;

    std::int64_t position = 0;
    std::int64_t frames = 0;
    unsigned events = kRendered;
    // From the start of the slice to the end of the sound; none while a loop lies ahead.
    std::optional<std::int64_t> framesBeforeEnd;
};

// Keeps a sound's own timeline (start, end, position and loop, all in frames) and pulls its input by that time. Times
// that are set are rounded down to a multiple of 16 frames.
class TimeManagerUnit : public AUAdapterBase {
public:
    // A status other than zero fails the render.
    using Callback = std::function<platform::Status(const AUTimeEvent&)>;
    static constexpr int kEndless = 0x100000;

    void SetCallback(Callback callback) { mCallback = std::move(callback); }

    void SetStartTime(std::int64_t time);
    void SetEndTime(std::int64_t time);
    void SetCurrentTime(std::int64_t time);
    void SetLoopStart(std::int64_t start);
    void SetLoopEnd(std::int64_t end);
    void SetLoopCount(int count) { mLoopCount = count; }
    std::int64_t GetLoopStart() const { return mLoopStart; }
    std::int64_t GetLoopEnd() const { return mLoopEnd; }
    int GetLoopCount() const { return mLoopCount; }
    void SetLooped(bool looped) { mLooped = looped; }
    std::int64_t GetStartTime() const { return mStart; }
    std::int64_t GetEndTime() const { return mEnd; }
    std::int64_t GetCurrentTime() const { return mPosition; }
    bool IsLooped() const { return mLooped; }

    // The loop is played its full count again.
    void Reset() override { mLoopsDone = 0; }

protected:
    platform::Status DoRender(platform::AudioSlice& slice) override;

private:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max() / 2;

    platform::Status Play(platform::AudioSlice piece, const AUTimeEvent& event);

    Callback mCallback;
    std::atomic<std::int64_t> mStart = 0;
    std::atomic<std::int64_t> mEnd = kNever;
    std::atomic<std::int64_t> mPosition = 0;
    std::atomic<std::int64_t> mLoopStart = 0;
    std::atomic<std::int64_t> mLoopEnd = kNever;
    std::atomic<int> mLoopCount = kEndless;
    std::atomic<int> mLoopsDone = 0;
    std::atomic<bool> mLooped = false;
};
