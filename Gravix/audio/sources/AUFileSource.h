#pragma once

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/foundation/AUFileDataProvider.h"
#include "Gravix/audio/sources/AULimitedSource.h"

// Plays a sound file.
class AUFileSource : public AULimitedSource {
public:
    explicit AUFileSource(std::filesystem::path path) : mFilePath(std::move(path)) {}

protected:
    std::unique_ptr<AULimitedDataProvider> CreateDataProvider() override {
        Status status = kNoError;
        auto provider = AUFileDataProvider::Create(mFilePath, &status);
        if (!provider) throw CAException(status);
        return provider;
    }

private:
    std::filesystem::path mFilePath;
};
