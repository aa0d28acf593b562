/*
 * Keeps the module's list of decoder factories and makes the decoder for an encoding from the
 * first entry that matches. New entries go to the front, so a later registration hides an earlier
 * one until it is removed.
 */
#include "Gravix/audio/waves/waveXDec.h"

#include <list>

#include "Gravix/audio/audio.h"
#include "Gravix/audio/audioErrors.h"
#include "Gravix/audio/waves/adpcmXDec.h"
#include "Gravix/audio/waves/pcmXDec.h"

namespace {

std::list<audioDecoderEntry>& Registry() {
    return audioGetModuleState()->decoders;
}

}  // namespace

const audioDecoderEntry* audioRegisterDecoder(int encoding, audioDecoderFactory factory) {
    // A list never moves its entries, so the address stays valid as the key for
    // audioUnregisterDecoder.
    return &Registry().emplace_front(encoding, std::move(factory));
}

Status audioUnregisterDecoder(const audioDecoderEntry* entry) {
    // Compared by address, since several entries may share an encoding.
    const auto removed = Registry().remove_if([entry](const audioDecoderEntry& other) { return &other == entry; });
    return removed != 0 ? kNoError : kAudioInvalidObject;
}

void audioRegisterStandardDecoders() {
    audioRegisterDecoder(kPcmEncoding, [](const waveObj& wave) { return std::make_unique<pcmXDec>(wave); });
    audioRegisterDecoder(kAdpcmEncoding, [](const waveObj& wave) { return std::make_unique<adpcmXDec>(wave); });
}

void audioUnregisterAllDecoders() {
    Registry().clear();
}

std::unique_ptr<waveXDec> audioMakeDecoder(int encoding, const waveObj& wave) {
    const auto found = std::ranges::find(Registry(), encoding, &audioDecoderEntry::encoding);
    return found != Registry().end() ? found->factory(wave) : nullptr;
}
