/*
 * Reaches the sound file code through functions looked up by name in a module, so a function that
 * is not found shows up as a failed call. Objects that come back as raw pointers are owned by the
 * caller from then on.
 */
#include "platform/audio/SoundFile.h"

#include <cctype>

#include "platform/audio/AUBase.h"
#include "platform/base/TextEncoding.h"
#include "platform/system/Modules.h"

namespace platform {

std::unique_ptr<SoundFile> SoundFile::Open(const std::filesystem::path& path, Status& status) {
    // Stands when the function is not found; otherwise the function gets the status to fill.
    status = kAudioFormatNotSupported;
    auto* open = FindModuleFunction<OpenSoundFileFunction>("CrayoniaSounds", "CrayoniaOpenSoundFile");
    return std::unique_ptr<SoundFile>(open ? open(path.c_str(), &status) : nullptr);
}

std::unique_ptr<SoundFileWriter> SoundFileWriter::Create(const std::filesystem::path& path, FourCC fileType,
                                                         FourCC compression, const AudioFormat& format,
                                                         Status& status) {
    status = kAudioFormatNotSupported;
    auto* create = FindModuleFunction<CreateSoundFileFunction>("CrayoniaSounds", "CrayoniaCreateSoundFile");
    return std::unique_ptr<SoundFileWriter>(
        create ? create(path.c_str(), fileType, compression, format.sampleRate, format.channels, format.bits, &status)
               : nullptr);
}

std::optional<SoundTags> ReadSoundTags(const std::filesystem::path& path) {
    auto* read = FindModuleFunction<ReadSoundTagsFunction>("CrayoniaSounds", "CrayoniaReadSoundTags");
    SoundTags result;
    const auto each = [](void* context, const char* name, const char* value) {
        // The first of two names that differ only in case wins: after "Title", "TITLE" is dropped.
        static_cast<SoundTags*>(context)->tags.emplace(StrToLower(name), value);
    };
    // Tags gathered before a failure are thrown away with the result.
    if (!read || !read(path.c_str(), each, &result, &result.milliseconds)) return std::nullopt;
    return result;
}

}  // namespace platform
