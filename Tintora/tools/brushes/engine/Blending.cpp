#include "Tintora/tools/brushes/engine/Blending.h"

#include <cstring>

namespace Tintora {

VECTOR_CLONES void MixRow(Pixel* pixels, int count, Pixel paint, const float* shares, float rounding, bool opaque) {
    const PixelVector paints = PixelVector{} + paint;
    const Pixel alpha = opaque ? 0xFF000000 : 0;
    const auto mixEight = [&paints, rounding, alpha](Pixel* eight, const float* eightShares) {
        PixelVector under;
        ShareVector share;
        std::memcpy(&under, eight, sizeof under);
        std::memcpy(&share, eightShares, sizeof share);
        PixelVector mixed;
        MixEach(under, paints, share, rounding, mixed);
        mixed |= reinterpret_cast<PixelVector>(share != 0) & alpha;
        std::memcpy(eight, &mixed, sizeof mixed);
    };
    for (; count >= kVectorPixels; count -= kVectorPixels, pixels += kVectorPixels, shares += kVectorPixels)
        mixEight(pixels, shares);
    if (count == 0) return;

    // A share of 0 leaves a pixel as it was.
    Pixel lastPixels[kVectorPixels] = {};
    float lastShares[kVectorPixels] = {};
    std::memcpy(lastPixels, pixels, count * sizeof(Pixel));
    std::memcpy(lastShares, shares, count * sizeof(float));
    mixEight(lastPixels, lastShares);
    std::memcpy(pixels, lastPixels, count * sizeof(Pixel));
}

}  // namespace Tintora
