/*
 * Adds trying and waiting to the mutex, keeping mOwner in step whenever the lock changes hands.
 */
#include "Gravix/additions/CAGuard.h"

bool CAGuard::Try(bool& outWasLocked) {
    outWasLocked = false;
    // try_lock on a std::mutex that the thread already holds is undefined, so ownership is tested
    // first.
    if (IsOwnedByCurrentThread()) return true;
    if (!mMutex.try_lock()) return false;
    mOwner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    outWasLocked = true;
    return true;
}

void CAGuard::Wait() {
    std::unique_lock lock(mMutex, std::adopt_lock);
    mOwner.store({}, std::memory_order_relaxed);
    mWaiters.wait(lock);
    // Without this, the thread's next Lock would block on the mutex it already holds.
    mOwner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    // Keeps the mutex locked for the caller when the unique_lock goes away.
    lock.release();
}

bool CAGuard::WaitFor(std::chrono::nanoseconds timeout) {
    std::unique_lock lock(mMutex, std::adopt_lock);
    mOwner.store({}, std::memory_order_relaxed);
    const bool woken = mWaiters.wait_for(lock, timeout) == std::cv_status::no_timeout;
    mOwner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    lock.release();
    return woken;
}
