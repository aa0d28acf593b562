#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "Gravix/audio/foundation/AULimitedDataProvider.h"
#include "platform/audio/SoundFile.h"

// The sound of a file in one of the common formats.
class AUFileDataProvider : public AULimitedDataProvider {
public:
    // Null when the file cannot be played; `status` then says why.
    static std::unique_ptr<AUFileDataProvider> Create(const std::filesystem::path& path, Status* status = nullptr);
    // Extensions, in lower case.
    static std::span<const std::string_view> GetSupportedFileTypes();

    explicit AUFileDataProvider(std::unique_ptr<platform::SoundFile> file);
    [[nodiscard]] Status ReadFrames(std::int64_t position, MutableByteSpan destination) override;

private:
    std::unique_ptr<platform::SoundFile> mFile;
};
