#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// A named lock without a condition. Like the guard, a thread that holds it may take it again, and only the call that
// took it gives it back.
class CAMutex {
public:
    explicit CAMutex(std::string_view name) : mName(name) {}
    CAMutex(const CAMutex&) = delete;
    CAMutex& operator=(const CAMutex&) = delete;

    const std::string& GetName() const { return mName; }

    // True when this call took the mutex, false when the calling thread held it already.
    bool Lock() {
        if (mOwner.load(std::memory_order_relaxed) == std::this_thread::get_id()) return false;
        mMutex.lock();
        mOwner.store(std::this_thread::get_id(), std::memory_order_relaxed);
        return true;
    }
    void Unlock() {
        mOwner.store({}, std::memory_order_relaxed);
        mMutex.unlock();
    }

    class Locker {
    public:
        explicit Locker(CAMutex& mutex) : mMutex(mutex), mNeedsRelease(mutex.Lock()) {}
        Locker(const Locker&) = delete;
        Locker& operator=(const Locker&) = delete;
        ~Locker() {
            if (mNeedsRelease) mMutex.Unlock();
        }

    private:
        CAMutex& mMutex;
        const bool mNeedsRelease;
    };

private:
    const std::string mName;
    std::mutex mMutex;
    std::atomic<std::thread::id> mOwner;
};
