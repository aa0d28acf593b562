/*
 * Converts rates through an SDL audio stream that the first Put or Get makes. Rates and channels
 * are checked in the constructor. A stream that cannot be made marks the object as failed for
 * good, and from then on Put refuses and Get delivers nothing.
 */
#include "platform/audio/Resampler.h"

#include <numeric>

#include "platform/audio/Sdl.h"

namespace platform {
namespace {

constexpr int kShortestPiece = 1024;
constexpr int kMostChannels = 8;

SDL_AudioStream* AsStream(void* stream) {
    return static_cast<SDL_AudioStream*>(stream);
}

}  // namespace

Resampler::Resampler(int channels, int fromRate, int toRate)
    : mChannels(channels),
      mFromRate(fromRate),
      mToRate(toRate),
      mFailed(channels <= 0 || channels > kMostChannels || fromRate <= 0 || toRate <= 0),
      mStream(nullptr, [](void* stream) { Sdl()->SDL_FreeAudioStream(AsStream(stream)); }) {
    // Returns before the division below, since a rate of 0 could make the period 0.
    if (mFailed) return;
    // Each piece is resampled from phase zero, so it must give a whole number of frames.
    const int period = fromRate / std::gcd(fromRate, toRate);
    // Rounds up to whole periods: 44100 to 48000 has a period of 147 frames, so 1024 becomes 7 *
    // 147 = 1029, which give exactly 1120.
    mPieceFrames = (kShortestPiece + period - 1) / period * period;
}

void* Resampler::Stream() {
    if (mStream || mFailed) return mStream.get();
    const SdlFunctions* const sdl = Sdl();
    if (sdl)
        mStream.reset(sdl->SDL_NewAudioStream(AUDIO_F32SYS, mChannels, mFromRate, AUDIO_F32SYS, mChannels, mToRate));
    mFailed = !mStream;
    return mStream.get();
}

bool Resampler::Put(std::span<const float> samples) {
    void* const stream = Stream();
    if (!stream) return false;
    return Sdl()->SDL_AudioStreamPut(AsStream(stream), samples.data(), static_cast<int>(samples.size_bytes())) == 0;
}

std::size_t Resampler::Get(std::span<float> samples) {
    void* const stream = Stream();
    if (!stream) return 0;
    const int size =
        Sdl()->SDL_AudioStreamGet(AsStream(stream), samples.data(), static_cast<int>(samples.size_bytes()));
    // SDL counts in bytes and gives -1 on failure, which becomes 0 samples.
    return std::max(size, 0) / sizeof(float);
}

// Nothing is held before the first use.
void Resampler::Clear() {
    if (mStream) Sdl()->SDL_AudioStreamClear(AsStream(mStream.get()));
}

}  // namespace platform
