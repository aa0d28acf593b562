// The arithmetic that brushes do for each pixel.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Gravix/BasicTypes.h"
#include "platform/graphics/Vectors.h"

namespace Tintora {

// A pad byte of this much or more covers completely.
inline constexpr int kFullCoverage = 254;
inline constexpr Pixel kWhiteRgb = 0xFFFFFF;

// For Mix.
inline constexpr float kTruncated = 0;
inline constexpr float kRounded = 0.5F;

// One channel of Mix.
inline int MixLevel(int from, int to, float share, float rounding) {
    return std::clamp(static_cast<int>(static_cast<float>(from) + share * static_cast<float>(to - from) + rounding), 0,
                      255);
}

// `share` of `paint` over `under`, whose alpha is kept. A share beyond 1 stops at the ends of each channel.
inline Pixel Mix(Pixel under, Pixel paint, float share, float rounding) {
    return MakePixel(MixLevel(RedOf(under), RedOf(paint), share, rounding),
                     MixLevel(GreenOf(under), GreenOf(paint), share, rounding),
                     MixLevel(BlueOf(under), BlueOf(paint), share, rounding), AlphaOf(under));
}

// A row of pixels at a time. The vectors are passed by reference: by value they would take a register that not every
// processor has.
using platform::kVectorPixels;
using platform::PixelVector;
using LevelVector = std::int32_t __attribute__((vector_size(4 * kVectorPixels)));
using ShareVector = float __attribute__((vector_size(4 * kVectorPixels)));
using CoverageVector = std::uint8_t __attribute__((vector_size(kVectorPixels)));

// One channel of MixEach, into `mixed`.
template <int kShift>
[[gnu::always_inline]] inline void MixChannel(const PixelVector& under, const PixelVector& paint,
                                              const ShareVector& share, float rounding, PixelVector& mixed) {
    const auto from = reinterpret_cast<LevelVector>(under >> kShift & 0xFF);
    const auto to = reinterpret_cast<LevelVector>(paint >> kShift & 0xFF);
    const ShareVector level =
        __builtin_convertvector(from, ShareVector) + share * __builtin_convertvector(to - from, ShareVector) + rounding;
    LevelVector truncated = __builtin_convertvector(level, LevelVector);
    truncated = truncated < 0 ? 0 : truncated;
    truncated = truncated > 255 ? 255 : truncated;
    mixed |= reinterpret_cast<PixelVector>(truncated) << kShift;
}

// Mix for a row of pixels, each with its own paint and share. Lane by lane it does Mix's arithmetic in the same order,
// so it gives the same bits.
[[gnu::always_inline]] inline void MixEach(const PixelVector& under, const PixelVector& paint, const ShareVector& share,
                                           float rounding, PixelVector& mixed) {
    mixed = under & 0xFF000000;
    MixChannel<16>(under, paint, share, rounding, mixed);
    MixChannel<8>(under, paint, share, rounding, mixed);
    MixChannel<0>(under, paint, share, rounding, mixed);
}

// Mix(pixels[i], paint, shares[i], rounding) for each of `count` pixels. A share of 0 leaves its pixel as it was; with
// `opaque` every other pixel ends opaque.
void MixRow(Pixel* pixels, int count, Pixel paint, const float* shares, float rounding, bool opaque = false);
// The same with paints[i] for each pixel.
void MixRow(Pixel* pixels, int count, const Pixel* paints, const float* shares, float rounding, bool opaque = false);

// The share of each pad byte at full density, looked up, since a division for each pixel costs a brush much of its dab.
inline constexpr std::array<float, 256> kPadShares = [] {
    std::array<float, 256> shares{};
    for (int coverage = 0; coverage < 256; ++coverage)
        shares[coverage] = static_cast<float>(std::min(coverage, kFullCoverage)) / kFullCoverage;
    return shares;
}();

constexpr float ShareOf(std::uint8_t coverage) {
    return kPadShares[coverage];
}

// ShareOf for a row of pad bytes, worked out as the table was.
[[gnu::always_inline]] inline void SharesOf(CoverageVector coverage, ShareVector& shares) {
    const LevelVector capped = __builtin_convertvector(coverage, LevelVector);
    shares = __builtin_convertvector(capped < kFullCoverage ? capped : kFullCoverage, ShareVector) /
             static_cast<float>(kFullCoverage);
}

constexpr Pixel Opaque(Pixel p) {
    return WithAlpha(p, 255);
}

// Chance for single pixels. One dab can use up the shared pool, so each dab takes only a seed from there.
class Grain {
public:
    explicit Grain(float seed) : mState(static_cast<std::uint32_t>(seed * kSteps) * 0x9E3779B9U | 1) {}

    // From 0 to `last`, rounded to the nearest.
    int NextUpTo(int last) {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return static_cast<int>(
            std::trunc(static_cast<float>(mState >> 8) * (static_cast<float>(last) / kSteps) + 0.5F));
    }
    // Always for 0, and otherwise once in twice `spatter` times.

private:
    static constexpr float kSteps = 1 << 24;

    std::uint32_t mState = 1;
};

}  // namespace Tintora
