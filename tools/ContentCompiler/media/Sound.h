// The sound recipe that every kind shares.
#pragma once

#include "Gravix/BasicTypes.h"
#include "tools/ContentCompiler/manifest/Node.h"

namespace content {

inline constexpr FourCC kSoundType = "tWAV"_cc;

struct Sound {
    int rate = 0;
    std::vector<std::int16_t> samples;  // mono
    bool loops = false;
};

// Mixed and levelled.
Sound RenderSound(const Node& recipe);
// The engine's sound container.
Bytes EncodeSound(const Sound& sound);

}  // namespace content
