#pragma once

#include <memory>

#include "Gravix/BasicTypes.h"
#include "platform/movies/MovieReader.h"

namespace test {

struct DecodedEngineSound {
    std::shared_ptr<platform::SoundSamples> samples;
    bool repeats = false;  // The sound loops by itself on a page.
};

// A sound in the engine's own format, decoded whole as the engine plays it; null samples when it cannot be read.
DecodedEngineSound DecodeEngineSound(ByteSpan sound);

}  // namespace test
