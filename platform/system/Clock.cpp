#include "platform/system/Clock.h"

#include <atomic>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr Duration kTestClockStart = 1000s;
// Code that spins on the clock would hang a test, so a stopped clock creeps on when it is read this often in a row.
constexpr int kReadsPerCreep = 5000;

std::atomic<bool> gUsingTestClock = false;
std::atomic<Duration::rep> gTestTime = 0;
std::atomic<void (*)(Duration)> gTestClockListener = nullptr;
thread_local int tReadsSinceAdvance = 0;

}  // namespace

Duration Now() {
    if (!gUsingTestClock) return std::chrono::floor<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    if (++tReadsSinceAdvance >= kReadsPerCreep) AdvanceTestClock(1ms);
    return Duration(gTestTime);
}

std::uint32_t TickCount() {
    return static_cast<std::uint32_t>(std::chrono::floor<Ticks>(Now()).count());
}

double NowInSeconds() {
    return std::chrono::duration<double>(Now()).count();
}

void UseTestClock() {
    if (!gUsingTestClock.exchange(true)) gTestTime = kTestClockStart.count();
}

bool IsTestClockInUse() {
    return gUsingTestClock;
}

void AdvanceTestClock(Duration duration) {
    tReadsSinceAdvance = 0;
    gTestTime += duration.count();
    if (const auto listener = gTestClockListener.load()) listener(duration);
}

void SetTestClockListener(void (*listener)(Duration)) {
    gTestClockListener = listener;
}

}  // namespace platform
