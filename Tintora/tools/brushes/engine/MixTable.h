// Mix for one paint colour and a few shares, with each channel level worked out once: a dab then costs three lookups a
// pixel instead of the arithmetic, which is most of a stroke. A brush keeps one for as long as it lives.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "Tintora/tools/brushes/engine/Blending.h"

namespace Tintora {

class MixTable {
public:
    // What each key means. Nothing is worked out again while these stay as they were.
    struct Rule {
        Pixel paint = 0;
        float rounding = kTruncated;
        bool darkenOnly = false;  // Each channel keeps the lower of the mix and what was there.
        // The share of a key is min(key + offset, cap) / divisor.
        int offset = 0;
        int cap = 255;
        float divisor = 1;

        bool operator==(const Rule&) const = default;
        float ShareOf(int key) const { return static_cast<float>(std::min(key + offset, cap)) / divisor; }
    };

    // Before the first Mix, and whenever the rule may have changed.
    void Prepare(const Rule& rule);
    // Mix(under, paint, rule.ShareOf(key), rounding), keeping the alpha of `under`.
    Pixel Mix(Pixel under, std::uint8_t key) {
        if (!mReady[key]) Fill(key);
        const std::uint8_t* levels = &mLevels[static_cast<std::size_t>(key) * kLevelsPerKey];
        return MakePixel(levels[RedOf(under)], levels[256 + GreenOf(under)], levels[512 + BlueOf(under)],
                         AlphaOf(under));
    }

private:
    static constexpr std::size_t kLevelsPerKey = 3 * 256;

    void Fill(std::uint8_t key);

    Rule mRule;
    std::array<bool, 256> mReady{};
    std::vector<std::uint8_t> mLevels;
};

}  // namespace Tintora
