/*
 * Converts a provider's raw data to stereo floats at the converter's rate, by one of three routes:
 * a plain read at equal rates, interpolation, or the filtering resampler. FillBufferList checks
 * the range, seeks if the call does not follow on from the last, runs the route and spreads the
 * result over left and right. All routes draw on ReadSource, which moves mSourcePosition on and
 * pads beyond the ends of the data. Between the steps samples are interleaved in the source's
 * channel count.
 */
#include "Gravix/audio/foundation/AUFormatConverterBase.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

using platform::AudioFormat;

// ToFloats relies on this: it copies floats without swapping bytes and handles integers of 1 to 4
// whole bytes.
bool IsReadable(const AudioFormat& format) {
    const bool widthKnown = format.isFloat ? format.bits == 32 && !format.isBigEndian
                                           : format.bits % 8 == 0 && format.bits >= 8 && format.bits <= 32;
    return widthKnown && format.sampleRate > 0 && (format.channels == 1 || format.channels == 2);
}

void ToFloats(const AudioFormat& format, ByteSpan raw, float* out) {
    if (format.isFloat) {
        std::memcpy(out, raw.data(), raw.size());
        // A NaN or infinity would spread through later mixing and filtering, so it becomes
        // silence.
        for (float& sample : std::span(out, raw.size() / sizeof(float)))
            if (!std::isfinite(sample)) sample = 0;
        return;
    }
    if (format.bits == 16 && format.isBigEndian) {
        constexpr float kHalfScale = 0x8000;
        for (std::size_t at = 0; at + 1 < raw.size(); at += 2)
            *out++ = static_cast<float>(static_cast<std::int16_t>(raw[at] << 8 | raw[at + 1])) / kHalfScale;
        return;
    }
    constexpr float kFullScale = 0x80000000;
    const std::size_t width = format.bits / 8;
    // One-byte samples are unsigned with their middle at 0x80; flipping the top bit makes them
    // signed, so 0x80 gives 0 and 0xC0 gives 0.5.
    const std::uint32_t bias = width == 1 ? 0x80000000 : 0;
    for (std::size_t at = 0; at < raw.size(); at += width) {
        std::uint32_t word = 0;
        // Bytes are gathered from the most significant down, then shifted so that the sign lands
        // in bit 31. Little-endian 00 40 becomes 0x4000, then 0x40000000, which is 0.5.
        for (std::size_t i = 0; i < width; ++i) word = word << 8 | raw[at + (format.isBigEndian ? i : width - 1 - i)];
        *out++ = static_cast<float>(static_cast<std::int32_t>(word << (32 - format.bits) ^ bias)) / kFullScale;
    }
}

}  // namespace

std::unique_ptr<AUFormatConverterBase> AUFormatConverterBase::Create(AULimitedDataProvider& provider, int sampleRate,
                                                                     std::uint32_t quality) {
    const AudioFormat& format = provider.GetFormat();
    if (!IsReadable(format) || sampleRate <= 0) return nullptr;
    std::unique_ptr<AUFormatConverterBase> converter(new AUFormatConverterBase(provider, sampleRate));
    // At equal rates neither branch runs, and the quality makes no difference.
    if (format.sampleRate != sampleRate && quality == kLowestRenderQuality) {
        converter->mInterpolates = true;
    } else if (format.sampleRate != sampleRate) {
        const auto& resampler = converter->mResampler.emplace(format.channels, format.sampleRate, sampleRate);
        if (!resampler.IsValid()) return nullptr;
        converter->mPiece.resize(resampler.PieceFrames() * format.channels);
    }
    return converter;
}

std::int64_t AUFormatConverterBase::GetFrameCount() const {
    // Multiplying first keeps the precision; the division rounds down. 22050 frames at 44100
    // become 24000 at 48000.
    return mProvider.GetFrameCount() * mRate / mProvider.GetFormat().sampleRate;
}

Status AUFormatConverterBase::FillBufferList(const platform::AudioSlice& slice, std::int64_t& produced) {
    produced = 0;
    const std::int64_t frames = std::min(slice.Frames(), GetFrameCount() - slice.time);
    if (frames <= 0 || slice.time < 0) return platform::kEndOfFileError;
    // mNextTime is cleared before any work and set again only on success, so a failed call makes
    // the next one seek. A call that follows on skips the seek and keeps the resampler's state.
    if (std::exchange(mNextTime, std::nullopt) != slice.time)
        if (const Status status = Seek(slice.time)) return status;

    const int channels = mProvider.GetFormat().channels;
    // The slice may hold at most kSliceFrames frames, since this buffer has room for no more.
    std::array<float, 2 * platform::kSliceFrames> buffer{};
    const std::span samples(buffer.data(), frames * channels);
    const Status status = mInterpolates ? Interpolate(slice.time, samples)
                          : mResampler  ? Resample(samples)
                                        : ReadSource(samples);
    if (status != kNoError) return status;
    for (std::int64_t i = 0; i < frames; ++i) {
        slice.left[i] = samples[i * channels];
        // For mono, channels - 1 is 0, so both sides get the same sample.
        slice.right[i] = samples[i * channels + channels - 1];
    }
    produced = frames;
    mNextTime = slice.time + frames;
    return kNoError;
}

Status AUFormatConverterBase::Seek(std::int64_t time) {
    const AudioFormat& format = mProvider.GetFormat();
    // Output frame 480 at 48000 is source frame 441 at 44100.
    mSourcePosition = time * format.sampleRate / mRate;
    if (!mResampler) return kNoError;
    // The resampler gets a run-up of one piece, whose output is dropped.
    const auto runUp = static_cast<std::int64_t>(mResampler->PieceFrames());
    mResampler->Clear();
    // Near the start this goes below 0, which ReadSource fills with the first frame.
    mSourcePosition -= runUp;
    std::vector<float> dropped(runUp * mRate / format.sampleRate * format.channels);
    return Resample(dropped);
}

// Outside the data its first or last frame is held: a drop to silence there would click at the seam of a loop.
Status AUFormatConverterBase::ReadSource(std::span<float> samples) {
    const AudioFormat& format = mProvider.GetFormat();
    const std::int64_t position = mSourcePosition;
    mSourcePosition += std::ssize(samples) / format.channels;
    // The provider has at least one frame here, as FillBufferList turns away an empty one;
    // otherwise these bounds would cross.
    const std::int64_t first = std::clamp<std::int64_t>(position, 0, mProvider.GetFrameCount() - 1);
    const std::int64_t last = std::clamp<std::int64_t>(mSourcePosition - 1, 0, mProvider.GetFrameCount() - 1);
    mRaw.resize((last - first + 1) * format.BytesPerFrame());
    std::int64_t frames = 0;
    if (const Status status = mProvider.GetRawData(first, mRaw, frames)) {
        std::ranges::fill(samples, 0.0F);
        return status;
    }
    const std::ptrdiff_t count = (last - first + 1) * format.channels;
    // Mono, 5 samples wanted from position -2: frames 0 to 2 are read, `before` is 2, and they
    // land at samples 2 to 4. The loops below then copy the nearest real frame outwards, backwards
    // at the front and forwards at the end. The upper bound leaves room for the one frame read
    // when the whole range lies before the data.
    const std::ptrdiff_t before =
        std::clamp<std::ptrdiff_t>(-position * format.channels, 0, std::ssize(samples) - count);
    ToFloats(format, mRaw, &samples[before]);
    for (std::ptrdiff_t i = before - 1; i >= 0; --i) samples[i] = samples[i + format.channels];
    for (std::size_t i = before + count; i < samples.size(); ++i) samples[i] = samples[i - format.channels];
    return kNoError;
}

Status AUFormatConverterBase::Resample(std::span<float> samples) {
    // Takes what the resampler has ready and feeds it another piece only while samples are still
    // missing. Input left over stays inside for the next call.
    while (!(samples = samples.subspan(mResampler->Get(samples))).empty()) {
        // Silence pushes out what the resampler holds of a sound that was cut off.
        if (const Status status = ReadSource(mPiece); status != kNoError && status != platform::kEndOfFileError)
            return status;
        if (!mResampler->Put(mPiece)) return platform::kOutOfMemoryError;
    }
    return kNoError;
}

// Output frame t lies at t * from / to in the source, between two frames that are mixed by its distance from each.
// The position is kept as a whole fraction, so a slice starts exactly where the last one ended.
Status AUFormatConverterBase::Interpolate(std::int64_t time, std::span<float> samples) {
    const std::int64_t from = mProvider.GetFormat().sampleRate;
    const std::int64_t to = mRate;
    const int channels = mProvider.GetFormat().channels;
    const std::int64_t frames = std::ssize(samples) / channels;
    const std::int64_t first = time * from / to;
    // One frame more than the last position needs, as each output frame also reads its right-hand
    // neighbour.
    const std::int64_t last = (time + frames - 1) * from / to + 1;
    mSourcePosition = first;
    mPiece.resize((last - first + 1) * channels);
    if (const Status status = ReadSource(mPiece)) return status;
    for (std::int64_t i = 0; i < frames; ++i) {
        const std::int64_t position = (time + i) * from;
        const float* before = &mPiece[(position / to - first) * channels];
        // From 22050 to 44100, output frame 3 has position 66150: source frame 1, remainder 22050,
        // weight 0.5, so halfway between frames 1 and 2.
        const float weight = static_cast<float>(position % to) / static_cast<float>(to);
        for (int channel = 0; channel < channels; ++channel) {
            const float a = before[channel];
            const float b = before[channel + channels];
            samples[i * channels + channel] = a + (b - a) * weight;
        }
    }
    return kNoError;
}
