#pragma once

#include <functional>

#include "platform/system/Clock.h"

namespace platform {

// Calls a function on the main thread while the program waits for events, in nested loops too. The function may stop,
// restart or destroy its timer, and may throw. A timer never fires inside its own function.
class Timer {
public:
    explicit Timer(std::function<void()> function);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    // Fires after `delay`, then every `interval`; only once when that is zero. Replaces any earlier schedule.
    void Start(Duration delay, Duration interval = {});
    void Stop() { mDue = kForever; }
    bool IsRunning() const { return mDue != kForever; }

    // For the event loop. NextDue is kForever when no timer runs.
    static void FireDue();
    static Duration NextDue();

private:
    void Fire(Duration now);

    std::function<void()> mFunction;
    Duration mDue = kForever;
    Duration mInterval{};
    bool mFiring = false;
};

}  // namespace platform
