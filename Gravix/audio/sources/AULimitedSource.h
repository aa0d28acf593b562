#pragma once

#include "Gravix/audio/foundation/AULimitedDataProvider.h"
#include "Gravix/audio/sources/AUSourceBase.h"

// A source of a known length: a data provider behind a converter to the unit's format.
class AULimitedSource : public AUSourceBase {
public:
    explicit AULimitedSource(platform::AUBase* unit) : AUSourceBase(unit) {}

    const platform::AudioFormat& GetFormat() const override { return mDataFormat; }
    void Reset() override;
    void SetQuality(std::uint32_t quality) override;
    std::uint32_t GetQuality() const override { return mConverter ? mConverterQuality : kHighestRenderQuality; }
    [[nodiscard]] Status Fill(platform::AudioUnitRenderActionFlags& ioActionFlags,
                              platform::AudioSlice& ioData) override;
    // Throws -10868 without data that can be played.
    void Prepare() override;

    // In frames of the data's own rate; 0 before it is prepared.
    virtual float GetFrameCount() const;

protected:
    virtual std::unique_ptr<AULimitedDataProvider> CreateDataProvider() = 0;

private:
    // The data's own format: until it is prepared, stereo floats at 44100 Hz.
    platform::AudioFormat mDataFormat;
    // Declared first, so that the converter that reads it goes before it.
    std::unique_ptr<AULimitedDataProvider> mProvider;
    std::unique_ptr<AUFormatConverterBase> mConverter;
    std::uint32_t mConverterQuality = kHighestRenderQuality;
};
