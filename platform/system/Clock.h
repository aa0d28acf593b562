#pragma once

// The program's one monotonic clock. A test can take it over (platform/events/TestDriver.h), so nothing else should
// measure time that the user sees.

#include <chrono>
#include <cstdint>

namespace platform {

using Duration = std::chrono::microseconds;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

inline constexpr Duration kForever = Duration::max();

// Time since an arbitrary moment. Any thread may ask.
Duration Now();
// The same in sixtieths of a second, and in seconds.
std::uint32_t TickCount();
double NowInSeconds();

constexpr Duration FromTicks(std::int64_t ticks) {
    return std::chrono::ceil<Duration>(Ticks(ticks));
}
constexpr Duration FromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

// Stops the clock: from now on it moves only when advanced, or when the program waits, and waits take no real time.
void UseTestClock();
bool IsTestClockInUse();
void AdvanceTestClock(Duration duration);
// The sound output follows the test clock through this.
void SetTestClockListener(void (*listener)(Duration passed));

}  // namespace platform
