#include "Gravix/audio/units/BufferUnit.h"

#include <cstring>

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/foundation/AUBufferListUtils.h"

using platform::kNoError;
using platform::Status;

namespace {

std::uint32_t SizeOf(platform::AudioUnitPropertyID id) {
    switch (id) {
        case kBufferProperty_Capacity:
            return sizeof(std::uint32_t);
        case kBufferProperty_Position:
            return sizeof(std::int64_t);
        case kBufferProperty_HeldRange:
            return 2 * sizeof(std::int64_t);
        case kBufferProperty_KeepOnReset:
            return sizeof(bool);
        default:
            return 0;
    }
}

}  // namespace

Status BufferUnit::Initialize() {
    const Status status = AUOutputBase::Initialize();
    if (status == kNoError) BindQueue();
    return status;
}

void BufferUnit::BindQueue() {
    platform::AUInputElement* input = GetInput(0);
    if (!input) throw CAException(platform::kAudioInvalidElement);
    if (mQueue.HasInput(input)) return;
    mQueue.SetInput(input, GetStreamFormat(platform::kAudioUnitScopeInput, 0));
    mQueue.Allocate();
}

void BufferUnit::Cleanup() {
    mRunning = false;
    mQueue.Deallocate();
    AUOutputBase::Cleanup();
}

void BufferUnit::Reset() {
    if (!mKeepOnReset) mQueue.Reset();
    AUOutputBase::Reset();
}

Status BufferUnit::ChangeStreamFormat(platform::AudioUnitScope scope, platform::AudioUnitElement element,
                                      const platform::AudioFormat& oldFormat, const platform::AudioFormat& newFormat) {
    const Status status = AUOutputBase::ChangeStreamFormat(scope, element, oldFormat, newFormat);
    if (status != kNoError) return status;
    return CatchStatus([&] {
        mQueue.SetInput(nullptr, newFormat);
        BindQueue();
    });
}

Status BufferUnit::GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                   platform::AudioUnitElement element, std::uint32_t& outSize, bool& outWritable) {
    const std::uint32_t size = SizeOf(id);
    if (size == 0) return AUOutputBase::GetPropertyInfo(id, scope, element, outSize, outWritable);
    outSize = size;
    outWritable = id != kBufferProperty_HeldRange;
    return kNoError;
}

Status BufferUnit::GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                               platform::AudioUnitElement element, void* outData) {
    if (SizeOf(id) == 0) return AUOutputBase::GetProperty(id, scope, element, outData);
    if (!outData) return platform::kParameterError;
    switch (id) {
        case kBufferProperty_Capacity: {
            const auto capacity = static_cast<std::uint32_t>(mQueue.GetCapacity());
            std::memcpy(outData, &capacity, sizeof capacity);
            break;
        }
        case kBufferProperty_Position: {
            const std::int64_t time = mQueue.GetTime();
            std::memcpy(outData, &time, sizeof time);
            break;
        }
        case kBufferProperty_HeldRange: {
            const auto [first, write] = mQueue.GetHeldRange();
            const std::int64_t range[2] = {first, write};
            std::memcpy(outData, range, sizeof range);
            break;
        }
        default:
            std::memcpy(outData, &mKeepOnReset, sizeof mKeepOnReset);
            break;
    }
    return kNoError;
}

Status BufferUnit::SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                               platform::AudioUnitElement element, const void* data, std::uint32_t size) {
    const std::uint32_t needed = SizeOf(id);
    if (needed == 0) return AUOutputBase::SetProperty(id, scope, element, data, size);
    if (id == kBufferProperty_HeldRange) return platform::kAudioPropertyNotWritable;
    if (!data || size < needed) return platform::kParameterError;
    return CatchStatus([&] {
        switch (id) {
            case kBufferProperty_Capacity: {
                std::uint32_t frames = 0;
                std::memcpy(&frames, data, sizeof frames);
                mQueue.SetCapacity(frames);
                break;
            }
            case kBufferProperty_Position: {
                std::int64_t time = 0;
                std::memcpy(&time, data, sizeof time);
                mQueue.Seek(time);
                break;
            }
            default:
                std::memcpy(&mKeepOnReset, data, sizeof mKeepOnReset);
                break;
        }
    });
}

Status BufferUnit::Start() {
    mRunning = true;
    mQueue.StartPulling();
    return kNoError;
}

void BufferUnit::Stop() {
    (void)mQueue.StopPulling();
    mRunning = false;
}

Status BufferUnit::Prefetch(const std::int64_t* time, std::int64_t frames) {
    if (!time) return platform::kParameterError;
    return mQueue.Prefetch(*time, frames);
}

// The render thread gets no exception: a failure is silence and its status.
Status BufferUnit::DoRender(platform::AudioSlice& slice) {
    const Status status = CatchStatus([&] {
        platform::AudioUnitRenderActionFlags flags = 0;
        mQueue.Read(flags, slice);
    });
    if (status != kNoError) AUBufferListUtils::SilenceBuffer(slice);
    return status;
}
