#pragma once

#include <optional>

#include "Gravix/audio/foundation/AULimitedDataProvider.h"
#include "platform/audio/Resampler.h"

// Render qualities, from the cheapest rate conversion to the best.
inline constexpr std::uint32_t kLowestRenderQuality = 0;
inline constexpr std::uint32_t kHighestRenderQuality = 127;

// Turns a provider's data into stereo floats at another rate. The provider must outlive it.
class AUFormatConverterBase {
public:
    // Null for a format that it cannot read. At the lowest quality the rate is changed by straight-line interpolation
    // between neighbouring frames; above it by a filtering resampler.
    static std::unique_ptr<AUFormatConverterBase> Create(AULimitedDataProvider& provider, int sampleRate,
                                                         std::uint32_t quality = kHighestRenderQuality);

    // At the converter's own rate.
    std::int64_t GetFrameCount() const;
    // Delivers the frames at the slice's time, wherever the last call ended. `produced` is short at the end of the
    // data; the status is end-of-file only when it is 0.
    [[nodiscard]] Status FillBufferList(const platform::AudioSlice& slice, std::int64_t& produced);
    void Reset() {
        mNextTime.reset();
        mProvider.Reset();
    }

private:
    AUFormatConverterBase(AULimitedDataProvider& provider, int sampleRate) : mProvider(provider), mRate(sampleRate) {}

    [[nodiscard]] Status Seek(std::int64_t time);
    [[nodiscard]] Status ReadSource(std::span<float> samples);
    [[nodiscard]] Status Resample(std::span<float> samples);
    [[nodiscard]] Status Interpolate(std::int64_t time, std::span<float> samples);

    AULimitedDataProvider& mProvider;
    int mRate = 0;
    bool mInterpolates = false;
    std::optional<platform::Resampler> mResampler;
    std::optional<std::int64_t> mNextTime;
    std::int64_t mSourcePosition = 0;
    Bytes mRaw;
    std::vector<float> mPiece;
};
