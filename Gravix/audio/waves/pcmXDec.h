/*
 * Plays PCM straight from the wave, turning a frame position into a byte offset.
 */
#pragma once

#include "Gravix/audio/waves/waveObj.h"

// Samples that are stored as they are played.
class pcmXDec : public waveXDec {
public:
    using waveXDec::waveXDec;

    // Leaves the format untouched, as the bytes are passed on unchanged.
    [[nodiscard]] Status Init(platform::AudioFormat&, std::uint32_t) override { return kNoError; }
    [[nodiscard]] Status Read(MutableByteSpan destination, std::int64_t position) override {
        return mWave.ReadBytes(destination, position * mWave.GetFormat().BytesPerFrame());
    }
};
