#pragma once

#include <filesystem>
#include <memory>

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
    // Frames past the end are silent.
    [[nodiscard]] virtual Status Read(std::int64_t position, std::span<float> samples) = 0;
};

// What the module exports as "CrayoniaOpenSoundFile".
using OpenSoundFileFunction = SoundFile*(const char* path, Status* status);

}  // namespace platform
