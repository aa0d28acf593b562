#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// A named lock that a thread may take again while it holds it, with a condition to wait on. Only the call that took it
// gives it back: a Lock that answers false leaves the guard to its outer holder.
class CAGuard {
public:
    explicit CAGuard(std::string_view name) : mName(name) {}
    CAGuard(const CAGuard&) = delete;
    CAGuard& operator=(const CAGuard&) = delete;
    virtual ~CAGuard() = default;

    const std::string& GetName() const { return mName; }

    // True when this call took the guard, false when the calling thread held it already.
    bool Lock();
    void Unlock();
    // Never waits. Answers whether the calling thread holds the guard afterwards; outWasLocked tells whether this call
    // took it.
    bool Try(bool& outWasLocked);
    bool IsOwnedByCurrentThread() const { return mOwner.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

    // The caller holds the guard, which is given up while waiting and held again afterwards, also when the thread held
    // it more than once.
    void Wait();
    // False when the time ran out first.
    bool WaitFor(std::chrono::nanoseconds timeout);
    // After the caller changed what a waiter waits for.
    void Notify() { mWaiters.notify_one(); }
    void NotifyAll() { mWaiters.notify_all(); }

    // Holds the guard for a scope, unless the thread held it already.
    class Locker {
    public:
        explicit Locker(CAGuard& guard) : mGuard(guard), mNeedsRelease(guard.Lock()) {}
        Locker(const Locker&) = delete;
        Locker& operator=(const Locker&) = delete;
        ~Locker() {
            if (mNeedsRelease) mGuard.Unlock();
        }

    private:
        CAGuard& mGuard;
        const bool mNeedsRelease;
    };

private:
    const std::string mName;
    std::mutex mMutex;
    std::condition_variable mWaiters;
    std::atomic<std::thread::id> mOwner;
};
