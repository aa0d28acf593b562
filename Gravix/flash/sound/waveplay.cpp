/*
 * Plays movie sounds through the audio engine by giving it a header without samples, whose
 * encoding leads to a decoder that asks the movie for them. play() builds the header, makes the
 * audio while the decoder is registered, then opens, positions and starts it. The end notice only
 * sets a flag, which isFinished() reports.
 */
#include "Gravix/flash/sound/waveplay.h"

#include <bit>
#include <utility>

#include "Gravix/audio/waves/waveObj.h"
#include "platform/base/BigEndian.h"
#include "platform/base/Immortal.h"

namespace swf {
namespace {

// Ties the header to the decoder, so describeSound() and the registration must use the same
// number.
constexpr int kMovieEncoding = 666;

// Has no data of its own; the source is borrowed and must outlive it.
class waveplayXDec : public waveXDec {
public:
    waveplayXDec(const waveObj& wave, i_wavedata& source) : waveXDec(wave), mSource(source) {}

    [[nodiscard]] Status Init(platform::AudioFormat& format, std::uint32_t) override {
        format.isBigEndian = std::endian::native == std::endian::big;
        return kNoError;
    }
    [[nodiscard]] Status Read(MutableByteSpan destination, std::int64_t position) override {
        // The position is passed on as a frame offset, while the span counts samples of all
        // channels: 4096 bytes are 2048 samples.
        mSource.read(position,
                     {reinterpret_cast<std::int16_t*>(destination.data()), destination.size() / sizeof(std::int16_t)});
        return kNoError;
    }

private:
    i_wavedata& mSource;
};

class host : public i_host {
public:
    std::unique_ptr<i_waveplay> createWavePlayer(i_wavedata& source) override {
        return std::make_unique<waveplay>(source);
    }
};

// Describes the decoded sound, not the stored one. The loop's end is the sound's end, or 0 when
// nothing repeats.
Bytes describeSound(const waveFormat& format, int loops) {
    constexpr int kDecodedBits = 16;
    return waveMakeHead({.sampleRate = format.rate,
                         .frameCount = format.sampleCount,
                         .bitsPerSample = kDecodedBits,
                         .channels = format.channels,
                         .encoding = kMovieEncoding,
                         .loopCount = loops,
                         .loopEnd = loops != 0 ? format.sampleCount : 0},
                        0);
}

}  // namespace

Status waveplay::play(std::uint32_t offsetMs, int loops) {
    stop();
    // Cleared before the new sound starts, so that its end notice cannot be lost.
    mFinished = false;
    mSoundHandle = memMakeHandle(describeSound(mSource.getFormat(), loops));
    // The decoder is bound to this player but its encoding is shared by all of them, so it stays
    // registered only while the audio is made.
    const audioDecoderEntry* decoder = audioRegisterDecoder(
        kMovieEncoding, [this](const waveObj& wave) { return std::make_unique<waveplayXDec>(wave, mSource); });
    mAudio = audioNewFromHandle(mSoundHandle.get());
    // Taken before the next audio call can replace it.
    Status status = audioGetLastError();
    (void)audioUnregisterDecoder(decoder);

    const auto notify = [this](audioHandle, const audioNotice& notice) {
        if (notice.code == audioNotice::Code::kEnded) mFinished = true;
    };
    if (status == kNoError) status = audioOpen(mAudio);
    if (status == kNoError) status = audioSetPosition(mAudio, offsetMs);
    if (status == kNoError) status = audioPlay(mAudio, notify);
    // A failure at any step releases both the audio and its header.
    if (status != kNoError) stop();
    return status;
}

void waveplay::stop() {
    // The audio goes before the handle it was made from, and the exchange keeps it from being
    // disposed of twice.
    audioDispose(std::exchange(mAudio, nullptr));
    mSoundHandle.reset();
}

i_host& getAudioHost() {
    return platform::Immortal<host>();
}

}  // namespace swf
