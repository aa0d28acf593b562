#include "Gravix/additions/CAException.h"
#include "Gravix/audio/waves/waveObj.h"
#include "Gravix/audio/waves/waveXDec.h"
#include "Tintora/Sources/vDriver/sound/SoundConversion.h"
#include "fuzz/Fuzz.h"

using namespace Tintora;

namespace {

// Plays an engine sound through, and jumps about in it, as its players do.
void Play(ByteSpan sound) {
    const OwnedHandle handle = memMakeHandle(sound);
    try {
        const std::unique_ptr<waveObj> owned = waveObjCreate(handle.get(), {}, nullptr, 0);
        waveObj& wave = *owned;
        const platform::AudioFormat& format = wave.GetFormat();
        Bytes buffer(4096);
        const std::int64_t frames = wave.GetHeader().frameCount;
        for (const std::int64_t position : {std::int64_t{0}, frames / 2, frames - 1, frames + 7, std::int64_t{5}})
            static_cast<void>(wave.GetDecoder().Read(buffer, position));
        static_cast<void>(format);
    } catch (const CAException&) {
        // Not a sound the engine plays.
    }
}

}  // namespace

// An AIFF or WAV file taken into a document, and the engine's own sounds, which documents and libraries hold.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteSpan input(data, size);
    Play(input);
    for (const unsigned flags : {0U, kProduceEngineSound | kSoundLoops, kProduceEngineSound | kSoundDoesNotLoop}) {
        SoundConversion status = SoundConversion::kConverted;
        const Bytes sound = ConvertSoundFileData(input, flags, status);
        if (!sound.empty()) Play(sound);
    }
    return 0;
}
