#include "Gravix/audio/sources/AUFileDataProvider.h"

std::unique_ptr<AUFileDataProvider> AUFileDataProvider::Create(const std::filesystem::path& path, Status* status) {
    Status outcome = kNoError;
    auto file = platform::SoundFile::Open(path, outcome);
    if (status) *status = outcome;
    return file ? std::make_unique<AUFileDataProvider>(std::move(file)) : nullptr;
}

std::span<const std::string_view> AUFileDataProvider::GetSupportedFileTypes() {
    static constexpr std::string_view kTypes[] = {"aif",  "aiff", "aifc", "wav",  "mp3", "m4a", "aac",
                                                  "flac", "ogg",  "oga",  "opus", "au",  "caf", "wma"};
    return kTypes;
}

AUFileDataProvider::AUFileDataProvider(std::unique_ptr<platform::SoundFile> file) : mFile(std::move(file)) {
    PostConstructor(mFile->Format(), mFile->FrameCount());
}

Status AUFileDataProvider::ReadFrames(std::int64_t position, MutableByteSpan destination) {
    return mFile->Read(position, {reinterpret_cast<float*>(destination.data()), destination.size() / sizeof(float)});
}

std::filesystem::path AUCreateUniqueFileName(const std::filesystem::path& base, std::string_view extension) {
    constexpr int kMostTries = 10000;
    for (int number = 1; number <= kMostTries; ++number) {
        std::filesystem::path path = base;
        if (number > 1) path += " " + std::to_string(number);
        path += "." + std::string(extension);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
    }
    return {};
}
