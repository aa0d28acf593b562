#pragma once

#include <filesystem>

#include "Gravix/audio/units/AUInputBase.h"

// std::filesystem::path, of the input scope: the sound file that the unit plays. Setting it clears the source
// creator and opens the file at once.
inline constexpr platform::AudioUnitPropertyID kFileInputProperty_FilePath = 64001;

// The start of a player's chain: it plays a sound file, or the source that its creator makes, converted to the
// chain's rate.
class FileInputUnit : public AULimitedInput {
public:
    [[nodiscard]] platform::Status GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                                   platform::AudioUnitElement element, std::uint32_t& outSize,
                                                   bool& outWritable) override;
    [[nodiscard]] platform::Status GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, void* outData) override;
    [[nodiscard]] platform::Status SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, const void* data,
                                               std::uint32_t size) override;

protected:
    // Every format is accepted.
    bool ValidFormat(platform::AudioUnitScope /*scope*/, platform::AudioUnitElement /*element*/,
                     const platform::AudioFormat& /*format*/) override {
        return true;
    }
    std::unique_ptr<AUSourceBase> CreateSource() override;

private:
    std::filesystem::path mFilePath;
};
