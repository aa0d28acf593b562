// The ten voice brushes that are led by the mouse.
#pragma once

#include "Tintora/tools/brushes/voice/RVoiceBrush.h"

namespace Tintora {

// Gives RVoiceBrush a drawing rule and a default dot size, looked up in two tables by the tool's
// distance from kCustomVoiceBrush1.
class RCustomVoiceBrush : public RVoiceBrush {
public:
    static constexpr int kCount = 10;

    explicit RCustomVoiceBrush(int toolNumber)
        : RVoiceBrush(toolNumber, kDots[toolNumber - tool::kCustomVoiceBrush1],
                      kDotSizes[toolNumber - tool::kCustomVoiceBrush1]) {}

private:
    using enum VoiceDots;
    static constexpr VoiceDots kDots[kCount] = {
        kDotsByPitch,   kRingsByLoudness, kRingsByPitch, kInvertedByPitch,  kDotForEachBand,
        kSquashedRings, kRingForEachBand, kThickRings,   kFramedInversions, kLine};
    // Pairs with kDots by position. The line's 0 makes LoadBrushPad load a real pad.
    static constexpr int kDotSizes[kCount] = {5, 5, 1, 1, 1, 1, 3, 1, 1, 0};
};

}  // namespace Tintora
