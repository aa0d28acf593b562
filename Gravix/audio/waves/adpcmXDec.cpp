/*
 * Turns ADPCM nibbles into 16-bit samples in host byte order. Init sets the frame arithmetic and
 * takes the seek table; Read then seeks to its position and decodes from there, with GetBytes
 * supplying the encoded bytes from one buffer. A sample depends on those before it, so mPosition
 * and mChannelState must move together, and a Read that continues where the last one ended has
 * nothing to skip.
 */
#include "Gravix/audio/waves/adpcmXDec.h"

#include <bit>
#include <cstring>

#include "Gravix/audio/audioErrors.h"
#include "Gravix/audio/waves/waveObj.h"
#include "platform/base/BigEndian.h"

namespace {

constexpr std::size_t kBufferSize = 4096;

}  // namespace

Status adpcmXDec::Init(platform::AudioFormat& format, std::uint32_t dataBytes) {
    if (format.bits != 16 || format.channels < 1 || format.channels > 2) return kAudioUnsupportedFormat;
    format.isBigEndian = std::endian::native == std::endian::big;
    mChannels = format.channels;
    mFramesPerByte = mChannels == 1 ? 2 : 1;
    mDataBytes = dataBytes;
    mDataFrames = mDataBytes * mFramesPerByte;
    mBuffer.resize(kBufferSize);
    mFramesPerBuffer = static_cast<std::int64_t>(kBufferSize) * mFramesPerByte;
    // mChannels must be set by now, as it fixes the size of an entry, and the entries are copied
    // because the wave drops its chunks after Init.
    ReadSeekTable(mWave.FindChunk("ADPC"_cc));
    return kNoError;
}

void adpcmXDec::ReadSeekTable(ByteSpan chunk) {
    platform::BigEndianReader in(chunk);
    const int count = in.U16();
    in.Skip(sizeof(std::uint16_t));  // The channel count, again.
    for (int i = 0; i < count && in.Ok(); ++i) {
        SeekEntry entry{.frame = in.U32()};
        for (int channel = 0; channel < mChannels; ++channel) entry.channels[channel] = {in.I16(), in.I16()};
        // An entry cut off by the end of the chunk is left out; Seek relies on the others
        // ascending by frame.
        if (in.Ok()) mSeekTable.push_back(entry);
    }
}

Status adpcmXDec::Read(MutableByteSpan destination, std::int64_t position) {
    const std::size_t frameSize = mChannels * sizeof(std::int16_t);
    std::ranges::fill(destination.subspan(destination.size() / frameSize * frameSize), 0);
    if (const Status status = Seek(position)) return status;
    return Decode(destination.data(), static_cast<std::int64_t>(destination.size() / frameSize));
}

Status adpcmXDec::Seek(std::int64_t position) {
    // Decoding only runs forwards, so going back restarts at frame 0. With entries at 2000 and
    // 4000, going from 4500 to 3000 resets, jumps to 2000 and decodes 1000 frames; going from 4500
    // to 5000 ignores both entries.
    if (position < mPosition) {
        mPosition = 0;
        mChannelState = {};
    }
    for (const SeekEntry& entry : mSeekTable) {
        if (entry.frame > position) break;
        if (entry.frame >= mPosition) {
            mPosition = entry.frame;
            mChannelState = entry.channels;
        }
    }
    // Nothing lies past the data to be decoded on the way.
    if (const Status status = Decode(nullptr, std::min(position, mDataFrames) - mPosition)) return status;
    // With 100 frames of data, a seek to 250 decodes up to 100 and jumps the rest.
    mPosition = std::max(mPosition, position);
    return kNoError;
}

Status adpcmXDec::GetBytes(std::int64_t frame, ByteSpan& bytes) {
    if (mFramesPerByte == 2) frame &= ~std::int64_t{1};
    if (frame < mBufferStart || frame >= mBufferStart + mBufferFrames) {
        mBufferStart = frame;
        // Emptied first, so that a failed read can't pass off old bytes as the new range.
        mBufferFrames = 0;
        const std::int64_t offset = frame / mFramesPerByte;
        const std::int64_t count = std::clamp<std::int64_t>(mDataBytes - offset, 0, std::ssize(mBuffer));
        if (count > 0) {
            if (const Status status = mWave.ReadBytes({mBuffer.data(), static_cast<std::size_t>(count)}, offset))
                return status;
            mBufferFrames = count * mFramesPerByte;
        }
    }
    const std::int64_t first = (frame - mBufferStart) / mFramesPerByte;
    bytes = ByteSpan(mBuffer).subspan(first, mBufferFrames / mFramesPerByte - first);
    return kNoError;
}

namespace {

void Put(std::uint8_t*& destination, std::int16_t sample) {
    // Without a destination the sample is dropped, but the decode call in the argument has still
    // advanced the channel state.
    if (!destination) return;
    std::memcpy(destination, &sample, sizeof sample);
    destination += sizeof sample;
}

}  // namespace

Status adpcmXDec::Decode(std::uint8_t* destination, std::int64_t frames) {
    while (frames > 0) {
        ByteSpan bytes;
        if (mPosition < mDataFrames)
            if (const Status status = GetBytes(mPosition, bytes)) return status;
        if (bytes.empty()) {
            // A frame count larger than the data: silence for the rest.
            if (destination) std::fill_n(destination, frames * mChannels * sizeof(std::int16_t), 0);
            mPosition += frames;
            return kNoError;
        }
        std::int64_t count = 0;
        if (mChannels == 1) {
            // GetBytes starts at a whole byte: for mono frame 5 it gives the byte of frames 4 and
            // 5, and the loop starts at its low nibble.
            const std::int64_t odd = mPosition & 1;
            count = std::min(std::ssize(bytes) * 2 - odd, frames);
            for (std::int64_t nibble = odd; nibble < count + odd; ++nibble) {
                const unsigned byte = bytes[nibble / 2];
                Put(destination, mChannelState[0].decode(nibble % 2 == 0 ? byte >> 4 : byte & 0x0F));
            }
        } else {
            count = std::min(std::ssize(bytes), frames);
            for (std::int64_t i = 0; i < count; ++i) {
                Put(destination, mChannelState[0].decode(bytes[i] >> 4));
                Put(destination, mChannelState[1].decode(bytes[i] & 0x0F));
            }
        }
        mPosition += count;
        frames -= count;
    }
    return kNoError;
}
