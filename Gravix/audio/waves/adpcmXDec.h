#pragma once

#include "Gravix/audio/ImaAdpcm.h"
#include "Gravix/audio/waves/waveXDec.h"

// IMA ADPCM without block headers, high nibble first. An optional 'ADPC' chunk holds the decoder's state at some
// frames, so that a jump need not decode from the start.
class adpcmXDec : public waveXDec {
public:
    using waveXDec::waveXDec;

    Status Init(platform::AudioFormat& format, std::uint32_t dataBytes) override;
    Status Read(MutableByteSpan destination, std::int64_t position) override;

private:
    struct State {
        std::int64_t frame = 0;
        std::array<ImaChannel, 2> channels;
    };

    void ReadSeekTable(ByteSpan chunk);
    Status Seek(std::int64_t position);
    Status DecodeFrame();

    int mChannels = 1;
    std::int64_t mDataBytes = 0;
    std::int64_t mDataFrames = 0;
    std::vector<State> mSeekTable;
    State mState;
    Bytes mBuffer;
    std::int64_t mBufferStart = 0;
};
