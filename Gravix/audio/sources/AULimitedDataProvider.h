#pragma once

#include "Gravix/BasicTypes.h"
#include "platform/audio/AudioFormat.h"

// Sound data of a known length, in its own format, that can be read from any frame.
class AULimitedDataProvider {
public:
    AULimitedDataProvider(const platform::AudioFormat& format, std::int64_t frames)
        : mFormat(format), mFrames(frames) {}
    AULimitedDataProvider(const AULimitedDataProvider&) = delete;
    AULimitedDataProvider& operator=(const AULimitedDataProvider&) = delete;
    virtual ~AULimitedDataProvider() = default;

    const platform::AudioFormat& GetFormat() const { return mFormat; }
    std::int64_t GetFrameCount() const { return mFrames; }

    // Fills `destination`, which holds whole frames and ends within the data.
    [[nodiscard]] virtual Status ReadFrames(std::int64_t position, MutableByteSpan destination) = 0;

private:
    platform::AudioFormat mFormat;
    std::int64_t mFrames = 0;
};
