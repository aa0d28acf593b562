#pragma once

#include "Gravix/audio/sources/AULimitedSource.h"
#include "Gravix/audio/waves/waveObj.h"

// Plays one of the engine's own sounds. The wave must outlive it.
class GXSource : public AULimitedSource {
public:
    GXSource(waveObj& wave, platform::AUBase* unit) : AULimitedSource(unit), mWave(wave) {}

protected:
    std::unique_ptr<AULimitedDataProvider> CreateDataProvider() override {
        return std::make_unique<DataProvider>(mWave);
    }

private:
    class DataProvider : public AULimitedDataProvider {
    public:
        explicit DataProvider(waveObj& wave) : mDecoder(wave.GetDecoder()) {
            PostConstructor(wave.GetFormat(), wave.GetHeader().frameCount);
        }
        [[nodiscard]] Status ReadFrames(std::int64_t position, MutableByteSpan destination) override {
            return mDecoder.Read(destination, position);
        }

    private:
        waveXDec& mDecoder;
    };

    waveObj& mWave;
};

// An input unit's source creator, with the wave as its reference value: the wave's own sound, or none without a wave.
inline AUSourceBase* MakeWaveSource(void* wave, platform::AUBase* unit) {
    return wave ? new GXSource(*static_cast<waveObj*>(wave), unit) : nullptr;
}
