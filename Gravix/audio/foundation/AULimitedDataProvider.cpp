/*
 * Cuts a read to the whole frames that fit the destination and are left, before the subclass reads
 * them.
 */
#include "Gravix/audio/foundation/AULimitedDataProvider.h"

#include "platform/base/Status.h"

Status AULimitedDataProvider::GetRawData(std::int64_t position, MutableByteSpan destination, std::int64_t& frames) {
    const auto bytesPerFrame = static_cast<std::int64_t>(mFormat.BytesPerFrame());
    // With 8 bytes a frame, 100 bytes hold 12 frames; if 5 are left, 5 are read.
    frames = position < 0 ? 0 : ApplyMinFrameCount(position, std::ssize(destination) / bytesPerFrame);
    if (frames == 0) return platform::kEndOfFileError;
    return ReadFrames(position, destination.first(frames * bytesPerFrame));
}
