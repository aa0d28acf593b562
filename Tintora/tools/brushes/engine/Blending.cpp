/*
 * Mixes paint into a row of pixels, a whole vector at a time. Both MixRow forms share one
 * template, which differs only in whether the paint is one colour or read for each pixel. What is
 * left at the end of a row goes through the same arithmetic in padded copies, so a pixel's result
 * does not depend on its place in the row.
 */
#include "Tintora/tools/brushes/engine/Blending.h"

#include <cstring>

namespace Tintora {
namespace {

// `paints` holds one paint for all, or one for each pixel.
template <bool kPaintEach>
[[gnu::always_inline]] inline void MixRowOf(Pixel* pixels, int count, const Pixel* paints, const float* shares,
                                            float rounding, bool opaque) {
    const Pixel alpha = opaque ? 0xFF000000 : 0;
    PixelVector onePaint{};
    // Adding a single value to a zero vector puts it in every lane.
    if constexpr (!kPaintEach) onePaint += *paints;
    const auto mixEight = [&](Pixel* eight, const Pixel* eightPaints, const float* eightShares) {
        PixelVector under;
        PixelVector paint = onePaint;
        ShareVector share;
        // Copied with memcpy because a row may start at an address that is not aligned for a
        // vector.
        std::memcpy(&under, eight, sizeof under);
        if constexpr (kPaintEach) std::memcpy(&paint, eightPaints, sizeof paint);
        std::memcpy(&share, eightShares, sizeof share);
        PixelVector mixed;
        MixEach(under, paint, share, rounding, mixed);
        // The comparison gives all ones in each lane whose share is not 0, so those lanes get
        // alpha 255 when opaque is set, and the others keep theirs.
        mixed |= reinterpret_cast<PixelVector>(share != 0) & alpha;
        std::memcpy(eight, &mixed, sizeof mixed);
    };
    for (; count >= kVectorPixels; count -= kVectorPixels) {
        mixEight(pixels, paints, shares);
        pixels += kVectorPixels;
        shares += kVectorPixels;
        if constexpr (kPaintEach) paints += kVectorPixels;
    }
    if (count == 0) return;

    // A share of 0 leaves a pixel as it was.
    Pixel lastPixels[kVectorPixels] = {};
    Pixel lastPaints[kVectorPixels] = {};
    float lastShares[kVectorPixels] = {};
    // A whole vector here would reach past the end of the row. With vectors of 8, a row of 11
    // leaves 3 pixels: these are copied, mixed beside zeros, and only they are written back.
    std::memcpy(lastPixels, pixels, count * sizeof(Pixel));
    if constexpr (kPaintEach) std::memcpy(lastPaints, paints, count * sizeof(Pixel));
    std::memcpy(lastShares, shares, count * sizeof(float));
    mixEight(lastPixels, lastPaints, lastShares);
    std::memcpy(pixels, lastPixels, count * sizeof(Pixel));
}

}  // namespace

VECTOR_CLONES void MixRow(Pixel* pixels, int count, Pixel paint, const float* shares, float rounding, bool opaque) {
    MixRowOf<false>(pixels, count, &paint, shares, rounding, opaque);
}

VECTOR_CLONES void MixRow(Pixel* pixels, int count, const Pixel* paints, const float* shares, float rounding,
                          bool opaque) {
    MixRowOf<true>(pixels, count, paints, shares, rounding, opaque);
}

}  // namespace Tintora
