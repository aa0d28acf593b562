#include "platform/audio/SoundFile.h"
#include "fuzz/Fuzz.h"

// A sound file in any of the formats that the music panel and the sound import open, read as they read it.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = AsFile({data, size}, "input");
    static_cast<void>(platform::ReadSoundTags(file));
    platform::Status status = platform::kNoError;
    const std::unique_ptr<platform::SoundFile> sound = platform::SoundFile::Open(file, status);
    if (!sound) return 0;
    std::vector<float> samples(2048 * sound->Format().channels);
    const std::int64_t frames = sound->FrameCount();
    for (const std::int64_t position : {std::int64_t{0}, std::int64_t{2048}, frames / 2, frames - 100})
        static_cast<void>(sound->Read(std::max<std::int64_t>(position, 0), samples));
    return 0;
}
