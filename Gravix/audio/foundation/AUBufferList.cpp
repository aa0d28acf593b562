/*
 * Keeps a stereo slice either over one block of its own storage or over buffers that belong to
 * someone else. Allocate sets the capacity, a Prepare call picks the kind of buffers, and only
 * then do PointAt and GetBufferList answer. The slice holds bare views, so mPrepareState and
 * mBufferList are reset whenever the storage changes.
 */
#include "Gravix/audio/foundation/AUBufferList.h"

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/foundation/AUExtendedBufferList.h"

void AUBufferList::RequireCarried(const platform::AudioFormat& format) {
    // A mono list travels as a pair of equal channels.
    if (!format.isFloat || format.bits != 32 || format.channels < 1 || format.channels > 2) throw CAException(-1);
}

void AUBufferList::Allocate(const platform::AudioFormat& format, std::int64_t frames) {
    RequireCarried(format);
    // One block serves both channels: the left takes the first half, the right the second.
    mStorage.assign(2 * frames, 0.0F);
    mAllocatedFrames = frames;
    mPrepareState = kUnprepared;
    mBufferList = {};
}

void AUBufferList::Deallocate() {
    mStorage = {};
    mAllocatedFrames = 0;
    mPrepareState = kUnprepared;
    mBufferList = {};
}

platform::AudioSlice& AUBufferList::PrepareBuffer(const platform::AudioFormat& format, std::int64_t frames) {
    RequireCarried(format);
    if (frames < 0 || frames > mAllocatedFrames) throw CAException(-1);
    float* const left = mStorage.data();
    // The right channel starts at the capacity, not at `frames`: with 512 allocated and 100 asked
    // for, left is samples 0 to 99 and right 512 to 611.
    mBufferList = {
        0, {left, static_cast<std::size_t>(frames)}, {left + mAllocatedFrames, static_cast<std::size_t>(frames)}};
    mPrepareState = kPreparedOwnBuffers;
    return mBufferList;
}

platform::AudioSlice& AUBufferList::PrepareNullBuffer(const platform::AudioFormat& format, std::int64_t frames) {
    RequireCarried(format);
    if (frames < 0) throw CAException(-1);
    mBufferList = {};
    mPrepareState = kPreparedOutsideBuffers;
    return mBufferList;
}

// The state stays as it is, so one preparation allows repeated pointing.
platform::AudioSlice& AUBufferList::PointAt(const platform::AudioSlice& outside) {
    if (mPrepareState != kPreparedOutsideBuffers) throw CAException(-1);
    mBufferList = outside;
    return mBufferList;
}

platform::AudioSlice& AUBufferList::GetBufferList() {
    if (mPrepareState == kUnprepared) throw CAException(-1);
    return mBufferList;
}

platform::AudioSlice AUExtendedBufferList::GetBufferList(std::int64_t start, std::int64_t count) {
    const platform::AudioSlice& whole = GetBufferList();
    if (start < 0 || start > whole.Frames()) throw CAException(-1);
    // A count past the end is cut: start 500 and count 100 of 512 frames ask for 12.
    return whole.Part(start, count == kToTheEnd ? whole.Frames() - start : std::min(count, whole.Frames() - start));
}
