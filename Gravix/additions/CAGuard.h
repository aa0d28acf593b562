#pragma once

#include <chrono>
#include <condition_variable>

#include "Gravix/additions/CAMutex.h"

// A named lock with a condition to wait on. As with the mutex, a thread that holds it may take it again, and only the
// call that took it gives it back.
class CAGuard : public CAMutex {
public:
    explicit CAGuard(std::string_view name) : CAMutex(name) {}

    // Never waits. Answers whether the calling thread holds the guard afterwards; outWasLocked tells whether this call
    // took it.
    bool Try(bool& outWasLocked);

    // The caller holds the guard, which is given up while waiting and held again afterwards, also when the thread held
    // it more than once.
    void Wait();
    // False when the time ran out first.
    bool WaitFor(std::chrono::nanoseconds timeout);
    // After the caller changed what a waiter waits for.
    void Notify() { mWaiters.notify_one(); }
    void NotifyAll() { mWaiters.notify_all(); }

private:
    std::condition_variable mWaiters;
};
