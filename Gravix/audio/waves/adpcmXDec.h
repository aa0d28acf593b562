#pragma once

#include "Gravix/audio/ImaAdpcm.h"
#include "Gravix/audio/waves/waveXDec.h"

// IMA ADPCM without block headers, high nibble first; a stereo byte holds one frame, channel 0 in its high nibble. An
// optional 'ADPC' chunk holds the decoder's state at some frames, so that a jump need not decode from the start.
class adpcmXDec : public waveXDec {
public:
    using waveXDec::waveXDec;

    [[nodiscard]] Status Init(platform::AudioFormat& format, std::uint32_t dataBytes) override;
    [[nodiscard]] Status Read(MutableByteSpan destination, std::int64_t position) override;

private:
    struct SeekEntry {
        std::int64_t frame = 0;
        std::array<ImaChannel, 2> channels;
    };

    void ReadSeekTable(ByteSpan chunk);
    [[nodiscard]] Status Seek(std::int64_t position);
    // Decodes from mPosition into `destination`, or only moves on when it is null. Past the data comes silence.
    [[nodiscard]] Status Decode(std::uint8_t* destination, std::int64_t frames);
    // The buffered bytes from the one that holds the frame; empty past the data.
    [[nodiscard]] Status GetBytes(std::int64_t frame, ByteSpan& bytes);

    int mChannels = 1;
    int mFramesPerByte = 2;
    std::int64_t mDataBytes = 0;
    std::int64_t mDataFrames = 0;
    std::vector<SeekEntry> mSeekTable;
    // The next frame to be decoded, and each channel's state there.
    std::int64_t mPosition = 0;
    std::array<ImaChannel, 2> mChannelState;
    Bytes mBuffer;
    std::int64_t mFramesPerBuffer = 0;
    std::int64_t mBufferStart = 0;
    std::int64_t mBufferFrames = 0;
};
