#pragma once

#include "Gravix/flash/sound/codec.h"
#include "Gravix/flash/tags/tag.h"

namespace swf {

// A sound. Uncompressed samples are unsigned bytes or little-endian 16-bit words.
class tagDefineSound : public tagObject {
public:
    static constexpr std::array<int, 4> kRates{5512, 11025, 22050, 44100};

    tagDefineSound() : tagObject(tagCode::kDefineSound) {}

    // Each playing of the sound has a decoder of its own, which reads `soundData`.
    std::unique_ptr<codec> makeCodec() const;

    bool isAdpcm = false;
    waveFormat format;
    Bytes soundData;

private:
    void parseDefinition(stream& body) override;
    void writeDefinition(stream& body) const override;
};

}  // namespace swf
