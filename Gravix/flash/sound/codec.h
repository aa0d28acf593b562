#pragma once

// The decoders of a movie's sounds. They give host-order 16-bit samples, channels interleaved, and silence past the
// end of the data, which stays the caller's.

#include <array>
#include <cstdint>
#include <span>

#include "Gravix/BasicTypes.h"
#include "Gravix/audio/ImaAdpcm.h"

namespace swf {

struct waveFormat {
    int channels = 1;
    int bits = 16;
    int rate = 22050;
    std::uint32_t sampleCount = 0;  // Per channel.
};

class codec {
public:
    virtual ~codec() = default;
    virtual void decode(std::size_t firstFrame, std::span<std::int16_t> samples) = 0;
    // The frames that the data holds, whatever its header claims.
    virtual std::uint32_t framesHeld() const = 0;
};

class pcmcodec : public codec {
public:
    pcmcodec(ByteSpan data, int channels, int bits) : mData(data), mChannels(channels), mSampleSize(bits / 8) {}
    void decode(std::size_t firstFrame, std::span<std::int16_t> samples) override;
    std::uint32_t framesHeld() const override;

private:
    ByteSpan mData;
    std::size_t mChannels = 1;
    std::size_t mSampleSize = 2;
};

class imacodec : public codec {
public:
    imacodec(ByteSpan data, int channels);
    void decode(std::size_t firstFrame, std::span<std::int16_t> samples) override;
    std::uint32_t framesHeld() const override;

private:
    void seek(std::size_t frame);
    void decodeFrame();
    unsigned readBits(int count);

    ByteSpan mData;
    std::size_t mChannels = 1;
    int mCodeBits = 2;
    std::size_t mBitPosition = 0;
    std::size_t mFrameCounter = 0;
    std::array<ImaChannel, 2> mStates;
};

}  // namespace swf
