#include "Gravix/audio/units/TimeManagerUnit.h"

#include "Gravix/audio/foundation/AUBufferListUtils.h"

namespace {

using platform::kNoError;
using platform::Status;

constexpr std::int64_t kTimeGrain = 16;

std::int64_t Rounded(std::int64_t time) {
    return std::max<std::int64_t>(time, 0) / kTimeGrain * kTimeGrain;
}

}  // namespace

void TimeManagerUnit::SetStartTime(std::int64_t time) {
    mStart = Rounded(time);
    if (mPosition < mStart) mPosition = mStart.load();
}

void TimeManagerUnit::SetEndTime(std::int64_t time) {
    mEnd = Rounded(time);
    if (mPosition > mEnd) mPosition = mEnd.load();
}

void TimeManagerUnit::SetCurrentTime(std::int64_t time) {
    mPosition = Rounded(time);
}

void TimeManagerUnit::SetLoopStart(std::int64_t start) {
    mLoopStart = Rounded(start);
}

void TimeManagerUnit::SetLoopEnd(std::int64_t end) {
    mLoopEnd = Rounded(end);
}

Status TimeManagerUnit::DoRender(platform::AudioSlice& slice) {
    const std::int64_t end = mEnd;
    const std::int64_t loopStart = std::max<std::int64_t>(mStart, mLoopStart);
    const std::int64_t loopEnd = std::min<std::int64_t>(end, mLoopEnd);
    std::int64_t position = mPosition;
    if (position >= end) {
        AUBufferListUtils::SilenceBuffer(slice);
        return mCallback ? mCallback({position, slice.Frames(), AUTimeEvent::kRendered | AUTimeEvent::kPastEnd})
                         : kNoError;
    }

    // The timeline moves on whatever fails, so that a damaged sound still ends.
    Status failure = kNoError;
    std::int64_t done = 0;
    const auto loopLiesAhead = [&] {
        return mLooped && mLoopsDone < mLoopCount && loopStart < loopEnd && position <= loopEnd;
    };
    const auto play = [&](std::int64_t frames, unsigned events) {
        AUTimeEvent event{position, frames, AUTimeEvent::kRendered | events};
        if (!loopLiesAhead()) event.framesBeforeEnd = done + (end - position);
        const Status status = Play(slice.Part(done, frames), event);
        if (failure == kNoError) failure = status;
        done += frames;
    };
    while (loopLiesAhead() && position + slice.Frames() - done >= loopEnd) {
        play(loopEnd - position, AUTimeEvent::kLooped);
        position = loopStart;
        if (mLoopCount != kEndless) ++mLoopsDone;
    }
    const std::int64_t frames = std::min(slice.Frames() - done, end - position);
    mPosition = position + frames;
    play(frames, position + frames == end ? AUTimeEvent::kReachedEnd : 0);
    platform::AudioSlice rest = slice.From(done);
    AUBufferListUtils::SilenceBuffer(rest);
    return failure;
}

Status TimeManagerUnit::Play(platform::AudioSlice piece, const AUTimeEvent& event) {
    piece.time = event.position;
    const Status status = piece.Frames() > 0 ? PullInput(piece) : kNoError;
    const Status answer = mCallback ? mCallback(event) : kNoError;
    return status != kNoError && status != platform::kEndOfFileError ? status : answer;
}
