#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioFormat.h"

// The buffers of a slice of sound, one for each channel of a stereo pair, with storage of its own or pointed at another
// list's buffers. A list is prepared before each use, for a format and a number of frames.
class AUBufferList {
public:
    enum PrepareState : std::uint32_t { kUnprepared = 0, kPreparedOwnBuffers = 1, kPreparedOutsideBuffers = 2 };

    AUBufferList() = default;
    AUBufferList(const AUBufferList&) = delete;
    AUBufferList& operator=(const AUBufferList&) = delete;

    // Storage for that many frames of the format; none for 0. Unprepares the list.
    void Allocate(const platform::AudioFormat& format, std::int64_t frames);
    void Deallocate();
    // The list over its own storage. Throws a CAException -1 for more frames than it holds, or a format it cannot
    // carry.
    platform::AudioSlice& PrepareBuffer(const platform::AudioFormat& format, std::int64_t frames);
    // A list without buffers, to be pointed at outside ones through PointAt.
    platform::AudioSlice& PrepareNullBuffer(const platform::AudioFormat& format, std::int64_t frames);
    // A list prepared with PrepareNullBuffer takes the outside buffers, whose frames it then counts.
    platform::AudioSlice& PointAt(const platform::AudioSlice& outside);
    // Throws a CAException -1 while unprepared.
    platform::AudioSlice& GetBufferList();

    std::uint32_t mPrepareState = kUnprepared;
    platform::AudioSlice mBufferList;
    std::int64_t mAllocatedFrames = 0;  // The capacity.

private:
    static void RequireCarried(const platform::AudioFormat& format);

    std::vector<float> mStorage;
};
