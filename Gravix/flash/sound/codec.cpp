/*
 * Turns a sound's stored bytes into interleaved 16-bit samples, either straight from PCM or from
 * packets of ADPCM codes. The PCM decoder works out each position from the frame number and keeps
 * no state. The ADPCM one carries a bit position, a frame counter and the channels' states from
 * call to call, so reading on in order is cheap and a jump means decoding from the start of a
 * packet.
 */
#include "Gravix/flash/sound/codec.h"

#include <algorithm>
#include <limits>

namespace swf {
namespace {

// A packet begins with each channel's first sample and step index.
constexpr std::size_t kPacketFrames = 4096;
constexpr int kSampleBits = 16;
constexpr int kStepIndexBits = 6;
constexpr int kCodeSizeBits = 2;
constexpr std::size_t kMostFrames = std::numeric_limits<std::uint32_t>::max();

}  // namespace

void pcmcodec::decode(std::size_t firstFrame, std::span<std::int16_t> samples) {
    std::size_t at = firstFrame * mChannels * mSampleSize;
    for (std::int16_t& sample : samples) {
        // Samples are little-endian; 8-bit ones are unsigned around 128, so 128 gives 0 and 255
        // gives 32512.
        if (at + mSampleSize > mData.size())
            sample = 0;
        else
            sample =
                static_cast<std::int16_t>(mSampleSize == 1 ? (mData[at] - 128) * 256 : mData[at] | mData[at + 1] << 8);
        at += mSampleSize;
    }
}

std::uint32_t pcmcodec::framesHeld() const {
    return static_cast<std::uint32_t>(std::min<std::size_t>(mData.size() / (mChannels * mSampleSize), kMostFrames));
}

imacodec::imacodec(ByteSpan data, int channels) : mData(data), mChannels(channels) {
    // Leaves the bit position just after the code size, where the first packet begins.
    mCodeBits = static_cast<int>(readBits(kCodeSizeBits)) + 2;
}

void imacodec::decode(std::size_t firstFrame, std::span<std::int16_t> samples) {
    seek(firstFrame);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % mChannels == 0) decodeFrame();
        // The position is already past this frame, so a frame whose codes run over the end is
        // silent as a whole.
        samples[i] = mBitPosition <= mData.size() * 8 ? mStates[i % mChannels].sample() : std::int16_t{0};
    }
}

std::uint32_t imacodec::framesHeld() const {
    const std::size_t headerBits = mChannels * (kSampleBits + kStepIndexBits);
    const std::size_t packetBits = headerBits + mChannels * (kPacketFrames - 1) * mCodeBits;
    // The minimum keeps empty data from wrapping below zero.
    const std::size_t bits = mData.size() * 8 - std::min<std::size_t>(mData.size() * 8, kCodeSizeBits);
    const std::size_t rest = bits % packetBits;
    // A packet's header alone gives one frame. For one channel with 4-bit codes, 100 bytes leave
    // 798 bits, of which 22 are header, so there are 1 + 776 / 4 = 195 frames.
    const std::size_t inLastPacket = rest < headerBits ? 0 : 1 + (rest - headerBits) / (mChannels * mCodeBits);
    return static_cast<std::uint32_t>(
        std::min<std::size_t>(bits / packetBits * kPacketFrames + inLastPacket, kMostFrames));
}

void imacodec::seek(std::size_t frame) {
    // Only a packet's header restates the channels in full, so a jump lands on one: frame 10000
    // starts from 8192 and decodes 1808 frames to get there.
    if (frame < mFrameCounter || frame - mFrameCounter > kPacketFrames) {
        const std::size_t packetBits = mChannels * (kSampleBits + kStepIndexBits + (kPacketFrames - 1) * mCodeBits);
        mFrameCounter = frame - frame % kPacketFrames;
        mBitPosition = kCodeSizeBits + frame / kPacketFrames * packetBits;
    }
    while (mFrameCounter < frame) decodeFrame();
}

void imacodec::decodeFrame() {
    for (ImaChannel& channel : std::span(mStates).first(mChannels)) {
        // The braces fix the order of the two reads, sample first and then step index.
        if (mFrameCounter % kPacketFrames == 0)
            channel = {static_cast<std::int16_t>(readBits(kSampleBits)), static_cast<int>(readBits(kStepIndexBits))};
        else
            channel.decode(readBits(mCodeBits), mCodeBits);
    }
    ++mFrameCounter;
}

unsigned imacodec::readBits(int count) {
    unsigned value = 0;
    // Past the end the bits are zero but the position still moves on, which is how decode()
    // notices the end.
    for (; count > 0; --count, ++mBitPosition) {
        const std::size_t byte = mBitPosition / 8;
        value = value << 1 | (byte < mData.size() ? mData[byte] >> (7 - mBitPosition % 8) & 1 : 0);
    }
    return value;
}

}  // namespace swf
