#pragma once

#include "Gravix/audio/foundation/AUFormatConverterBase.h"

// Where an input unit gets its sound: a data provider behind a converter to the unit's rate.
class AULimitedSource {
public:
    virtual ~AULimitedSource() = default;

    // Throws when the data cannot be played. The other operations need it to have succeeded.
    void Prepare(int sampleRate, std::uint32_t quality = kHighestRenderQuality);
    const platform::AudioFormat& GetFormat() const { return mProvider->GetFormat(); }
    // At the unit's rate.
    std::int64_t GetDuration() const { return mConverter->GetFrameCount(); }
    // The end of the data is silence, not an error.
    Status Fill(platform::AudioSlice& slice);
    void Reset() { mConverter->Reset(); }

protected:
    virtual std::unique_ptr<AULimitedDataProvider> CreateDataProvider() = 0;

private:
    std::unique_ptr<AULimitedDataProvider> mProvider;
    std::unique_ptr<AUFormatConverterBase> mConverter;
};
