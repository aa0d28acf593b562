/*
 * Keeps ready-made channel levels for one mixing rule and fills in a key's levels when that key is
 * first used.
 */
#include "Tintora/tools/brushes/engine/MixTable.h"

namespace Tintora {

void MixTable::Prepare(const Rule& rule) {
    // The test for empty matters on first use: a default rule equals the initial mRule, and the
    // levels would never be allocated.
    if (!mLevels.empty() && rule == mRule) return;
    mRule = rule;
    mReady.fill(false);
    mLevels.resize(mReady.size() * kLevelsPerKey);
}

void MixTable::Fill(std::uint8_t key) {
    const float share = mRule.ShareOf(key);
    std::uint8_t* levels = &mLevels[static_cast<std::size_t>(key) * kLevelsPerKey];
    const float rounding = mRule.rounding;
    // Loops without a branch, which the compiler can run several levels at a time.
    for (const int paint : {RedOf(mRule.paint), GreenOf(mRule.paint), BlueOf(mRule.paint)}) {
        if (mRule.darkenOnly)
            for (int level = 0; level < 256; ++level)
                levels[level] = static_cast<std::uint8_t>(std::min(MixLevel(level, paint, share, rounding), level));
        else
            for (int level = 0; level < 256; ++level)
                levels[level] = static_cast<std::uint8_t>(MixLevel(level, paint, share, rounding));
        levels += 256;
    }
    mReady[key] = true;
}

}  // namespace Tintora
