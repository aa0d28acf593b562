#include "Gravix/audio/waves/adpcmXDec.h"

#include <bit>
#include <cstring>

#include "Gravix/audio/audioErrors.h"
#include "Gravix/audio/waves/waveObj.h"
#include "platform/base/BigEndian.h"

namespace {

constexpr std::int64_t kBufferSize = 4096;

}  // namespace

Status adpcmXDec::Init(platform::AudioFormat& format, std::uint32_t dataBytes) {
    if (format.bits != 16) return kAudioUnsupportedFormat;
    format.isBigEndian = std::endian::native == std::endian::big;
    mChannels = format.channels;
    mDataBytes = dataBytes;
    mDataFrames = mDataBytes * 2 / mChannels;
    ReadSeekTable(mWave.FindChunk("ADPC"_cc));
    return kNoError;
}

void adpcmXDec::ReadSeekTable(ByteSpan chunk) {
    platform::BigEndianReader in(chunk);
    const int count = in.U16();
    in.Skip(sizeof(std::uint16_t));  // The channel count, again.
    for (int i = 0; i < count && in.Ok(); ++i) {
        State entry{.frame = in.U32()};
        for (int channel = 0; channel < mChannels; ++channel) entry.channels[channel] = {in.I16(), in.I16()};
        if (in.Ok()) mSeekTable.push_back(entry);
    }
}

Status adpcmXDec::Read(MutableByteSpan destination, std::int64_t position) {
    std::ranges::fill(destination, 0);
    if (position >= mDataFrames) return kNoError;
    if (const Status status = Seek(position)) return status;
    const std::size_t frameSize = mChannels * sizeof(std::int16_t);
    for (; destination.size() >= frameSize && mState.frame < mDataFrames;
         destination = destination.subspan(frameSize)) {
        if (const Status status = DecodeFrame()) return status;
        const std::array samples{mState.channels[0].sample(), mState.channels[1].sample()};
        std::memcpy(destination.data(), samples.data(), frameSize);
    }
    return kNoError;
}

Status adpcmXDec::Seek(std::int64_t position) {
    if (position < mState.frame) mState = {};
    for (const State& entry : mSeekTable) {
        if (entry.frame > position) break;
        if (entry.frame >= mState.frame) mState = entry;
    }
    while (mState.frame < position)
        if (const Status status = DecodeFrame()) return status;
    return kNoError;
}

Status adpcmXDec::DecodeFrame() {
    const std::int64_t firstNibble = mState.frame * mChannels;
    const std::int64_t offset = firstNibble / 2;
    if (offset < mBufferStart || offset >= mBufferStart + std::ssize(mBuffer)) {
        mBufferStart = offset;
        mBuffer.resize(std::min(kBufferSize, mDataBytes - offset));
        if (const Status status = mWave.ReadBytes(mBuffer, offset)) {
            mBuffer.clear();
            return status;
        }
    }
    const unsigned byte = mBuffer[offset - mBufferStart];
    for (int channel = 0; channel < mChannels; ++channel)
        mState.channels[channel].decode((firstNibble + channel) % 2 == 0 ? byte >> 4 : byte & 0x0F);
    ++mState.frame;
    return kNoError;
}
