#pragma once

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/foundation/AUFormatConverterBase.h"
#include "platform/audio/AUBase.h"

// What an input unit pulls its sound from: frames in the unit's output format, made on the render thread.
class AUSourceBase {
public:
    // Throws -114 without a unit.
    explicit AUSourceBase(platform::AUBase* unit);
    AUSourceBase(const AUSourceBase&) = delete;
    AUSourceBase& operator=(const AUSourceBase&) = delete;
    virtual ~AUSourceBase() = default;

    // Of the source's own data.
    virtual const platform::AudioFormat& GetFormat() const = 0;
    virtual void Reset() = 0;
    virtual void SetQuality(std::uint32_t /*quality*/) {}
    virtual std::uint32_t GetQuality() const { return kHighestRenderQuality; }
    // The whole slice, at its time; the end of the data sets the silence flag.
    [[nodiscard]] virtual Status Fill(platform::AudioUnitRenderActionFlags& ioActionFlags,
                                      platform::AudioSlice& ioData) = 0;
    // Once, before the first fill; may throw.
    virtual void Prepare() {}

    // The input callback that an input unit installs with the source as its reference value.
    [[nodiscard]] static Status RenderCallback(void* refCon, platform::AudioUnitRenderActionFlags* ioActionFlags,
                                               platform::AudioSlice& ioData);

protected:
    platform::AudioFormat mUnitFormat;
    platform::AUBase* mUnit = nullptr;
};
