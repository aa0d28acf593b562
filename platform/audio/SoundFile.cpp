#include "platform/audio/SoundFile.h"

#include "platform/audio/AudioUnit.h"
#include "platform/system/Modules.h"

namespace platform {

std::unique_ptr<SoundFile> SoundFile::Open(const std::filesystem::path& path, Status& status) {
    status = kAudioFormatNotSupported;
    auto* open = FindModuleFunction<OpenSoundFileFunction>("CrayoniaSounds", "CrayoniaOpenSoundFile");
    return std::unique_ptr<SoundFile>(open ? open(path.c_str(), &status) : nullptr);
}

}  // namespace platform
