/*
 * Builds waiting for a value of mCondition on the guard's lock and wake-ups, testing the word
 * again after each wake-up.
 */
#include "Gravix/additions/CAConditionGuard.h"

void CAConditionGuard::LockWhenCondition(std::uint32_t value) {
    Lock();
    while (mCondition != value) Wait();
}

bool CAConditionGuard::LockWhenConditionFor(std::uint32_t value, std::chrono::nanoseconds timeout, bool& outLocked) {
    // A fixed deadline, so that wake-ups with the wrong value do not extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const bool took = Lock();
    while (mCondition != value) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::nanoseconds::zero()) {
            // A guard the thread held before the call stays held, and outLocked is then true.
            if (took) Unlock();
            outLocked = !took;
            return false;
        }
        WaitFor(left);
    }
    outLocked = true;
    return true;
}

void CAConditionGuard::UnlockWithCondition(std::uint32_t value) {
    mCondition = value;
    NotifyAll();
    Unlock();
}
