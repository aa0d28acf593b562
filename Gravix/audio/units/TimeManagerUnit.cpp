/*
 * Turns each render into one or more pulls of the input, cutting the slice where the loop sends
 * the position back or the sound ends, and silencing what is left. The parameters are atomics, so
 * they can be set while another thread is in DoRender, which copies the position and the bounds at
 * its start and stores the new position before its last piece. Play pulls a piece, then Notify
 * tells the callback of it. A newly set current time waits in mPendingEvents for the next render.
 * The first failure is kept and returned once the slice is done.
 */
#include "Gravix/audio/units/TimeManagerUnit.h"

#include <cstring>

#include "Gravix/audio/foundation/AUBufferListUtils.h"

namespace {

using platform::AudioUnitParameterID;
using platform::kNoError;
using platform::Status;

constexpr std::int64_t kTimeGrain = 16;
// Has to be the highest id, since greater ones are refused and the table of names ends with it.
constexpr AudioUnitParameterID kLastParameter = TimeManagerUnit::kTimeManagerParam_LoopCount;

// Below zero becomes 0; 1000 becomes 62 * 16 = 992.
std::int64_t Rounded(std::int64_t time) {
    return std::max<std::int64_t>(time, 0) / kTimeGrain * kTimeGrain;
}

// The start and the end are kept to the frame: the end rounded down would cut off the last frames of every sound, and
// the whole of one shorter than the grain; the start rounded down would put frames from before a part of a sound into
// it.
std::int64_t Whole(std::int64_t time) {
    return std::max<std::int64_t>(time, 0);
}

// The other two are a switch and a count, which must not be rounded as frames.
bool IsTime(AudioUnitParameterID id) {
    return id != TimeManagerUnit::kTimeManagerParam_IsLooped && id != TimeManagerUnit::kTimeManagerParam_LoopCount;
}

}  // namespace

Status TimeManagerUnit::SetParameter(AudioUnitParameterID id, platform::AudioUnitScope scope,
                                     platform::AudioUnitElement element, float value) {
    if (id > kLastParameter || scope != platform::kAudioUnitScopeGlobal || element != 0)
        return platform::kAudioInvalidParameter;
    if (!IsTime(id)) {
        // The count is cut to a whole number from 0 to kEndless, so 2.7 becomes 2. A count of 0
        // means no looping, whatever mLooped says.
        if (id == kTimeManagerParam_IsLooped)
            mLooped = value != 0;
        else
            mLoopCount = static_cast<int>(std::clamp(value, 0.0F, static_cast<float>(kEndless)));
        return kNoError;
    }
    const auto frames = static_cast<std::int64_t>(value);
    // 1000.7 is kept as 1000 for the start or the end, but as 992 for the other times.
    const std::int64_t time = value >= static_cast<float>(kNever)                                    ? kNever
                              : id == kTimeManagerParam_EndTime || id == kTimeManagerParam_StartTime ? Whole(frames)
                                                                                                     : Rounded(frames);
    switch (id) {
        case kTimeManagerParam_StartTime:
            mStart = time;
            // A start set past the position takes the position along, without a kTimeSet event.
            if (mPosition < time) mPosition = time;
            break;
        case kTimeManagerParam_EndTime:
            mEnd = time;
            // The position is pulled back to the new end, so the next render finds nothing left to
            // play.
            if (mPosition > time) mPosition = time;
            break;
        case kTimeManagerParam_CurrentTime:
            // The exchange yields the old position, so only a real change raises the event: at
            // 992, setting 1000 rounds to 992 and nothing is told.
            if (mPosition.exchange(time) != time) mPendingEvents |= AUTimeEvent::kTimeSet;
            break;
        case kTimeManagerParam_LoopStartTime:
            mLoopStart = time;
            break;
        // Only the loop's end is left here, as the switch, the count and unknown ids were dealt
        // with above.
        default:
            mLoopEnd = time;
            break;
    }
    return kNoError;
}

Status TimeManagerUnit::GetParameter(AudioUnitParameterID id, platform::AudioUnitScope scope,
                                     platform::AudioUnitElement element, float& value) const {
    if (id > kLastParameter || scope != platform::kAudioUnitScopeGlobal || element != 0)
        return platform::kAudioInvalidParameter;
    // kNever is half the largest integer, which leaves room to add frames to it without overflow;
    // outside it shows as kNoEnd.
    const auto frames = [](std::int64_t time) { return time >= kNever ? kNoEnd : static_cast<float>(time); };
    switch (id) {
        case kTimeManagerParam_StartTime:
            value = frames(mStart);
            break;
        case kTimeManagerParam_EndTime:
            value = frames(mEnd);
            break;
        case kTimeManagerParam_CurrentTime:
            value = frames(mPosition);
            break;
        case kTimeManagerParam_IsLooped:
            value = mLooped ? 1 : 0;
            break;
        case kTimeManagerParam_LoopStartTime:
            value = frames(mLoopStart);
            break;
        case kTimeManagerParam_LoopEndTime:
            value = frames(mLoopEnd);
            break;
        default:
            value = static_cast<float>(mLoopCount);
            break;
    }
    return kNoError;
}

// Each range follows the values that bound it now.
Status TimeManagerUnit::GetParameterInfo(platform::AudioUnitScope scope, AudioUnitParameterID id,
                                         platform::AudioUnitParameterInfo& outInfo) {
    if (id > kLastParameter || scope != platform::kAudioUnitScopeGlobal) return platform::kAudioInvalidParameter;
    // Goes through GetParameter, so that an end that was never set bounds the ranges as kNoEnd.
    const auto value = [this](AudioUnitParameterID of) {
        float current = 0;
        GetParameter(of, platform::kAudioUnitScopeGlobal, 0, current);
        return current;
    };
    // The name and the flags are set first, because each case below builds outInfo anew and
    // carries them over.
    CopyParameterCName(id, outInfo);
    outInfo.flags = platform::kAudioUnitParameterFlag_IsReadable | platform::kAudioUnitParameterFlag_IsWritable |
                    platform::kAudioUnitParameterFlag_IsGlobalMeta;
    outInfo.unit = platform::kAudioUnitParameterUnit_SampleFrames;
    switch (id) {
        case kTimeManagerParam_StartTime:
            outInfo = {outInfo.name, outInfo.unit, 0, value(kTimeManagerParam_EndTime), 0, outInfo.flags};
            break;
        case kTimeManagerParam_EndTime:
            outInfo = {outInfo.name, outInfo.unit, 0, kNoEnd, kNoEnd, outInfo.flags};
            break;
        case kTimeManagerParam_CurrentTime:
        case kTimeManagerParam_LoopStartTime: {
            // The current time is bounded by the sound's end, the loop's start by the loop's end;
            // both have the sound's start as their lower bound and default.
            const float start = value(kTimeManagerParam_StartTime);
            const float end =
                value(id == kTimeManagerParam_CurrentTime ? kTimeManagerParam_EndTime : kTimeManagerParam_LoopEndTime);
            outInfo = {outInfo.name, outInfo.unit, start, end, start, outInfo.flags};
            break;
        }
        case kTimeManagerParam_IsLooped:
            outInfo = {outInfo.name, platform::kAudioUnitParameterUnit_Boolean, 0, 1, 0, outInfo.flags};
            break;
        case kTimeManagerParam_LoopEndTime: {
            const float end = value(kTimeManagerParam_EndTime);
            outInfo = {outInfo.name, outInfo.unit, value(kTimeManagerParam_LoopStartTime), end, end, outInfo.flags};
            break;
        }
        default: {
            constexpr auto kEndlessValue = static_cast<float>(kEndless);
            outInfo = {outInfo.name,  platform::kAudioUnitParameterUnit_Indexed,
                       kEndlessValue, kEndlessValue - 1,
                       kEndlessValue, outInfo.flags};
            break;
        }
    }
    return kNoError;
}

// The loop's end bears the name of its start.
std::string TimeManagerUnit::CopyParameterName(AudioUnitParameterID id) {
    // Indexed by the parameter id, so the order must follow the ids.
    static constexpr const char* kNames[] = {"Start Time",      "End Time",        "Current Time", "Is Looped",
                                             "Loop Start Time", "Loop Start Time", "Loop Count"};
    return id <= kLastParameter ? kNames[id] : AUParameterNameTracker::CopyParameterName(id);
}

Status TimeManagerUnit::GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                        platform::AudioUnitElement element, std::uint32_t& outSize, bool& outWritable) {
    switch (id) {
        case kTimeManagerProperty_Notification:
            outSize = sizeof(AUTimeNotification);
            break;
        case kTimeManagerProperty_Unused1:
            outSize = sizeof(std::uint32_t);
            break;
        case kTimeManagerProperty_Unused2:
        case kTimeManagerProperty_Flag:
            outSize = sizeof(bool);
            break;
        default:
            return AUAdapterBase::GetPropertyInfo(id, scope, element, outSize, outWritable);
    }
    outWritable = true;
    return kNoError;
}

Status TimeManagerUnit::GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                    platform::AudioUnitElement element, void* outData) {
    if (id != kTimeManagerProperty_Notification && id != kTimeManagerProperty_Flag)
        return AUAdapterBase::GetProperty(id, scope, element, outData);
    if (!outData) return platform::kParameterError;
    if (id == kTimeManagerProperty_Flag) {
        // Copied as bytes, so outData needs no particular alignment.
        std::memcpy(outData, &mFlag64003, sizeof mFlag64003);
        return kNoError;
    }
    const AUTimeNotification notification{mTimeCallback, mTimeRefCon, mTimeEventMask};
    std::memcpy(outData, &notification, sizeof notification);
    return kNoError;
}

// Only while the unit is not rendered.
Status TimeManagerUnit::SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                    platform::AudioUnitElement element, const void* data, std::uint32_t size) {
    if (id == kTimeManagerProperty_Flag) {
        if (!data || size < sizeof mFlag64003) return platform::kParameterError;
        std::memcpy(&mFlag64003, data, sizeof mFlag64003);
        return kNoError;
    }
    if (id != kTimeManagerProperty_Notification) return AUAdapterBase::SetProperty(id, scope, element, data, size);
    // A larger size is accepted, and only the leading bytes are read.
    if (!data || size < sizeof(AUTimeNotification)) return platform::kParameterError;
    AUTimeNotification notification;
    std::memcpy(&notification, data, sizeof notification);
    // Three plain fields written one after the other: a render in between could call the new
    // callback with the old refCon.
    mTimeCallback = notification.callback;
    mTimeRefCon = notification.refCon;
    mTimeEventMask = notification.eventMask;
    return kNoError;
}

Status TimeManagerUnit::Notify(const AUTimeEvent& event) const {
    // The mask starts as 0, so a callback that is set without one hears nothing, and the answer is
    // success.
    return mTimeCallback && (mTimeEventMask & event.events) ? mTimeCallback(mTimeRefCon, event) : kNoError;
}

Status TimeManagerUnit::DoRender(platform::AudioSlice& slice) {
    const std::int64_t end = mEnd;
    // The loop is kept within the sound: a sound from 500 to 2000 with untouched loop bounds loops
    // from 500 to 2000.
    const std::int64_t loopStart = std::max<std::int64_t>(mStart, mLoopStart);
    const std::int64_t loopEnd = std::min<std::int64_t>(end, mLoopEnd);
    std::int64_t position = mPosition;
    Status failure = kNoError;
    // Taken and cleared in one step, so an event raised just after this waits for the next render
    // instead of being lost. A failure here does not stop the slice from being rendered.
    if (const std::uint32_t pending = mPendingEvents.exchange(0)) failure = Notify({position, slice.Frames(), pending});
    if (position >= end) {
        AUBufferListUtils::SilenceBuffer(slice);
        const Status answer = Notify({position, slice.Frames(), AUTimeEvent::kRendered | AUTimeEvent::kPastEnd});
        return failure != kNoError ? failure : answer;
    }

    // The timeline moves on whatever fails, so that a damaged sound still ends. A loop that lies behind the position,
    // or has no length, is not played.
    std::int64_t done = 0;
    // mLoopsDone counts the jumps back, so a count of 2 plays the looped stretch three times
    // before the sound goes on.
    const auto loopLiesAhead = [&] {
        return mLooped && mLoopsDone < mLoopCount && loopStart < loopEnd && position <= loopEnd;
    };
    const auto play = [&](std::int64_t frames, unsigned events) {
        AUTimeEvent event{position, frames, AUTimeEvent::kRendered | events};
        // position is still the start of this piece, and done the frames before it. If the last
        // jump came after 300 frames and led to 160 in a sound that ends at 2000, this gives 300 +
        // 1840 = 2140.
        if (!loopLiesAhead()) event.framesBeforeEnd = done + (end - position);
        const Status status = Play(slice.Part(done, frames), event);
        if (failure == kNoError) failure = status;
        done += frames;
    };
    // With a loop from 160 to 1600, 512 frames from 1300 become 300 up to the loop's end and 212
    // from 160, leaving the position at 372. A loop shorter than the slice goes round several
    // times: 512 frames from 160 in a loop from 160 to 320 make three passes and 32 frames more.
    while (loopLiesAhead() && position + slice.Frames() - done >= loopEnd) {
        play(loopEnd - position, AUTimeEvent::kLooped);
        // Moved only after play, which reports the piece by its old position.
        position = loopStart;
        // Endless loops are not counted, since the count would otherwise reach kEndless in time
        // and stop them.
        if (mLoopCount != kEndless) ++mLoopsDone;
    }
    // Not negative, as the position lies before the end here, also after a jump. From 1800 with an
    // end of 2000, a slice of 512 gets 200 frames and 312 of silence.
    const std::int64_t frames = std::min(slice.Frames() - done, end - position);
    // Stored before the last piece is played, so that a current time set by the callback during
    // that piece stays in force.
    mPosition = position + frames;
    play(frames, position + frames == end ? AUTimeEvent::kReachedEnd : 0);
    platform::AudioSlice rest = slice.From(done);
    AUBufferListUtils::SilenceBuffer(rest);
    return failure;
}

// End of the data counts as success.
Status TimeManagerUnit::Play(platform::AudioSlice piece, const AUTimeEvent& event) {
    // The piece is a copy, so the caller's slice keeps its own time while the input is asked for
    // the sound's.
    piece.time = event.position;
    // A piece can be empty, as when the loop's end falls on the end of the slice; nothing is
    // pulled then, but the callback is still told.
    const Status status = piece.Frames() > 0 ? PullInput(piece) : kNoError;
    const Status answer = Notify(event);
    // The callback has been told even if the pull failed, but the pull's failure takes precedence
    // over its answer.
    return status != kNoError && status != platform::kEndOfFileError ? status : answer;
}
