#include "platform/audio/Resampler.h"

#include <numeric>

#include "platform/audio/Sdl.h"

namespace platform {
namespace {

constexpr int kShortestPiece = 1024;

SDL_AudioStream* AsStream(void* stream) {
    return static_cast<SDL_AudioStream*>(stream);
}

}  // namespace

Resampler::Resampler(int channels, int fromRate, int toRate)
    : mStream(
          Sdl() ? Sdl()->SDL_NewAudioStream(AUDIO_F32SYS, channels, fromRate, AUDIO_F32SYS, channels, toRate) : nullptr,
          [](void* stream) { Sdl()->SDL_FreeAudioStream(AsStream(stream)); }) {
    // Each piece is resampled from phase zero, so it must give a whole number of frames.
    const int period = fromRate / std::gcd(fromRate, toRate);
    mPieceFrames = (kShortestPiece + period - 1) / period * period;
}

bool Resampler::Put(std::span<const float> samples) {
    if (!IsValid()) return false;
    return Sdl()->SDL_AudioStreamPut(AsStream(mStream.get()), samples.data(), static_cast<int>(samples.size_bytes())) ==
           0;
}

std::size_t Resampler::Get(std::span<float> samples) {
    if (!IsValid()) return 0;
    const int size =
        Sdl()->SDL_AudioStreamGet(AsStream(mStream.get()), samples.data(), static_cast<int>(samples.size_bytes()));
    return std::max(size, 0) / sizeof(float);
}

void Resampler::Clear() {
    if (IsValid()) Sdl()->SDL_AudioStreamClear(AsStream(mStream.get()));
}

}  // namespace platform
