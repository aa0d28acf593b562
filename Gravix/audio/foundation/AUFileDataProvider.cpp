/*
 * Opens a sound file and serves its samples to the base class as bytes. Create opens the file
 * first, so a provider is built only around a file that did open.
 */
#include "Gravix/audio/foundation/AUFileDataProvider.h"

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
    // The parameter has been moved from by now, so the format and length come from mFile.
    PostConstructor(mFile->Format(), mFile->FrameCount());
}

Status AUFileDataProvider::ReadFrames(std::int64_t position, MutableByteSpan destination) {
    // The file counts in floats, not bytes: 4096 bytes ask for 1024 samples.
    return mFile->Read(position, {reinterpret_cast<float*>(destination.data()), destination.size() / sizeof(float)});
}
