#pragma once

#include "Gravix/audio/foundation/AUFileDataProvider.h"
#include "Gravix/audio/sources/AULimitedSource.h"

// Plays a sound file.
class AUFileSource : public AULimitedSource {
public:
    AUFileSource(platform::AUBase* unit, std::filesystem::path path)
        : AULimitedSource(unit), mFilePath(std::move(path)) {}

protected:
    // A file that cannot be read throws its own code.
    std::unique_ptr<AULimitedDataProvider> CreateDataProvider() override {
        Status status = kNoError;
        auto provider = AUFileDataProvider::Create(mFilePath, &status);
        if (!provider) throw CAException(status);
        return provider;
    }

private:
    std::filesystem::path mFilePath;
};
