#include "Tintora/tools/brushes/engine/MixTable.h"

namespace Tintora {

void MixTable::Prepare(const Rule& rule) {
    if (!mLevels.empty() && rule == mRule) return;
    mRule = rule;
    mReady.fill(false);
    mLevels.resize(mReady.size() * kLevelsPerKey);
}

void MixTable::Fill(std::uint8_t key) {
    const float share = mRule.ShareOf(key);
    std::uint8_t* levels = &mLevels[static_cast<std::size_t>(key) * kLevelsPerKey];
    const Pixel paints[] = {MakePixel(RedOf(mRule.paint), 0, 0), MakePixel(GreenOf(mRule.paint), 0, 0),
                            MakePixel(BlueOf(mRule.paint), 0, 0)};
    // Each level goes through Mix itself, in the red channel, so that the table cannot drift from it.
    for (const Pixel paint : paints) {
        for (int level = 0; level < 256; ++level) {
            const int mixed = RedOf(Tintora::Mix(MakePixel(level, 0, 0), paint, share, mRule.rounding));
            *levels++ = static_cast<std::uint8_t>(mRule.darkenOnly ? std::min(mixed, level) : mixed);
        }
    }
    mReady[key] = true;
}

}  // namespace Tintora
