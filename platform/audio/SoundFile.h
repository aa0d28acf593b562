#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioFormat.h"
#include "platform/base/FourCC.h"
#include "platform/base/Status.h"

namespace platform {

inline constexpr Status kProtectedSoundError = static_cast<Status>("drms"_cc);

// Reads the sound of a file in any common format as floats of one or two channels. For one thread at a time.
class SoundFile {
public:
    // Null when the file cannot be played, and `status` says why.
    static std::unique_ptr<SoundFile> Open(const std::filesystem::path& path, Status& status);

    virtual ~SoundFile() = default;
    virtual AudioFormat Format() const = 0;
    // For some formats an estimate.
    virtual std::int64_t FrameCount() const = 0;
    // The size of a sample in the file itself: 8 for samples of 8 bits, else 16 (wider or compressed ones too).
    virtual int StoredBits() const { return 16; }
    // Frames past the end are silent.
    [[nodiscard]] virtual Status Read(std::int64_t position, std::span<float> samples) = 0;
};

// What the module exports as "CrayoniaOpenSoundFile".
using OpenSoundFileFunction = SoundFile*(const char* path, Status* status);

// Compressions of a written file; kNativeCompression keeps 16-bit linear samples.
inline constexpr FourCC kNativeCompression = "NTIV"_cc;
inline constexpr FourCC kAiffFileType = "AIFF"_cc;

// Writes a new sound file of the given type ('AIFF' or 'WAVE') and compression ('NTIV', 'NONE', 'twos', 'sowt',
// 'ulaw', 'alaw' or 'ima4'). Samples come as interleaved floats of the format's channels, and a format of 8 bits
// keeps them in 8 bits where the compression is plain. Read back, a plain file gives the same floats. For one thread
// at a time.
class SoundFileWriter {
public:
    // Null when that kind of file cannot be written, and `status` says why. The file is created at once.
    static std::unique_ptr<SoundFileWriter> Create(const std::filesystem::path& path, FourCC fileType,
                                                   FourCC compression, const AudioFormat& format, Status& status);

    virtual ~SoundFileWriter() = default;
    [[nodiscard]] virtual Status Write(std::span<const float> samples) = 0;
    // Writes what is held back and the file's trailer. Nothing may be written after it.
    [[nodiscard]] virtual Status Finish() = 0;
};

// What the module exports as "CrayoniaCreateSoundFile".
using CreateSoundFileFunction = SoundFileWriter*(const char* path, FourCC fileType, FourCC compression, int sampleRate,
                                                 int channels, int bits, Status* status);

// The tags of a sound file by lower-case name ("title", "artist", "album"), and its length.
struct SoundTags {
    std::map<std::string, std::string> tags;
    std::int64_t milliseconds = 0;
};
// Nothing when the file has no sound that can be read.
std::optional<SoundTags> ReadSoundTags(const std::filesystem::path& path);

// What the module exports as "CrayoniaReadSoundTags": `each` takes the context, a tag's name and its value.
using SoundTagsFunction = void(void* context, const char* name, const char* value);
using ReadSoundTagsFunction = bool(const char* path, SoundTagsFunction* each, void* context,
                                   std::int64_t* milliseconds);

}  // namespace platform
