/*
 * Converts a sound definition to and from its packed form, one byte of coding, rate, size and
 * channels, then a sample count and the samples, and makes the decoder that matches.
 */
#include "Gravix/flash/tags/tagDefineSound.h"

namespace swf {

void tagDefineSound::parseDefinition(stream& body) {
    const unsigned compression = body.readUB(4);
    if (compression > 1) body.fail(kBadData);
    isAdpcm = compression == 1;
    format.rate = kRates[body.readUB(2)];
    format.bits = body.readUB(1) || isAdpcm ? 16 : 8;
    format.channels = body.readUB(1) ? 2 : 1;
    format.sampleCount = body.readU32();
    soundData = body.readBytes(body.remaining());
}

void tagDefineSound::writeDefinition(stream& body) const {
    body.writeUB(4, isAdpcm);
    // A rate missing from the table stops at the last entry, so it is written as index 3.
    body.writeUB(2, std::find(kRates.begin(), kRates.end() - 1, format.rate) - kRates.begin());
    body.writeUB(1, format.bits == 16);
    body.writeUB(1, format.channels == 2);
    body.writeU32(format.sampleCount);
    body.writeBytes(soundData);
}

std::unique_ptr<codec> tagDefineSound::makeCodec() const {
    if (isAdpcm) return std::make_unique<imacodec>(soundData, format.channels);
    return std::make_unique<pcmcodec>(soundData, format.channels, format.bits);
}

}  // namespace swf
