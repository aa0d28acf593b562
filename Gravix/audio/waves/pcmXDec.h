#pragma once

#include "Gravix/audio/waves/waveObj.h"

// Samples that are stored as they are played.
class pcmXDec : public waveXDec {
public:
    using waveXDec::waveXDec;

    Status Init(platform::AudioFormat&, std::uint32_t) override { return kNoError; }
    Status Read(MutableByteSpan destination, std::int64_t position) override {
        return mWave.ReadBytes(destination, position * mWave.GetFormat().BytesPerFrame());
    }
};
