#pragma once

#include <cstdint>

namespace Tintora {

// How one slide of a project is shown.
struct SlideEntry {
    // How the show leaves the slide. Files may hold other numbers, which are kept.
    enum class TimingMode : std::uint8_t { kAfterInterval = 0, kOnInput = 1, kAfterReading = 3, kAfterSound = 4 };

    static constexpr std::uint16_t kDefaultTransition = 4;
    static constexpr std::uint16_t kNoTransition = 30;

    // The built-in values, with the transitions and the interval that the logged-in user prefers.
    static SlideEntry Defaults();
    void SetDefaults() { *this = Defaults(); }

    friend bool operator==(const SlideEntry&, const SlideEntry&) = default;

    // The show waits for the page's sound and for its text to be read only when these are not 0.
    std::uint16_t mPlaySound = 1;
    std::uint16_t mReadText = 1;
    std::uint16_t mTransition = kDefaultTransition;
    std::uint16_t mSoundTransition = kDefaultTransition;
    // In seconds.
    float mInterval = 7;
    TimingMode mTimingMode = TimingMode::kAfterInterval;
    // Carried through unchanged.
    std::uint16_t mExtra = 0;
};

// The logged-in user's "Slide Show Interval" in seconds; 0 when it is not set.
float GetDefaultSlideInterval();

}  // namespace Tintora
