/*
 * Builds a slide's starting values from the logged-in user's settings, with the struct's built-in
 * numbers as fallbacks.
 */
#include "Tintora/document/projects/SlideEntry.h"

#include "Tintora/application/settings/Settings.h"

namespace Tintora {

SlideEntry SlideEntry::Defaults() {
    SlideEntry entry;
    entry.mTransition = static_cast<std::uint16_t>(CopyUserSetting(kTransitionEffectKey).AsInt(entry.mTransition));
    entry.mSoundTransition =
        static_cast<std::uint16_t>(CopyUserSetting(kTransitionSoundKey).AsInt(entry.mSoundTransition));
    entry.mInterval = static_cast<float>(CopyUserSetting(kSlideShowIntervalKey).AsReal(entry.mInterval));
    return entry;
}

float GetDefaultSlideInterval() {
    // No fallback is passed, so an unset interval gives 0 here and not the built-in 7.
    return static_cast<float>(CopyUserSetting(kSlideShowIntervalKey).AsReal());
}

}  // namespace Tintora
