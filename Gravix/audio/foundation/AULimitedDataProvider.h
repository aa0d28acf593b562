#pragma once

#include <algorithm>

#include "Gravix/audio/foundation/AURawDataProviderBase.h"

// Sound data of a known length, in its own format, that can be read from any frame.
class AULimitedDataProvider : public AURawDataProviderBase {
public:
    const platform::AudioFormat& GetFormat() const { return mFormat; }
    std::int64_t GetFrameCount() const { return mFrames; }

    // The frames from `position` on that fit the destination and lie within the data. End-of-file with none.
    [[nodiscard]] Status ProvideInput(std::int64_t position, MutableByteSpan destination,
                                      std::int64_t& frames) override {
        return GetRawData(position, destination, frames);
    }
    [[nodiscard]] Status GetRawData(std::int64_t position, MutableByteSpan destination, std::int64_t& frames);
    // The count cut to what is left after `position`; never below 0.
    std::int64_t ApplyMinFrameCount(std::int64_t position, std::int64_t frames) const {
        return std::clamp<std::int64_t>(std::min(frames, mFrames - position), 0, frames);
    }

protected:
    // Once, by the subclass's constructor, before any read.
    void PostConstructor(const platform::AudioFormat& format, std::int64_t frames) {
        mFormat = format;
        mFrames = frames;
    }
    // Fills `destination`, which holds whole frames and ends within the data.
    [[nodiscard]] virtual Status ReadFrames(std::int64_t position, MutableByteSpan destination) = 0;

private:
    platform::AudioFormat mFormat;
    std::int64_t mFrames = 0;
};
