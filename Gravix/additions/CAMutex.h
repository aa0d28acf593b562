#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// A named lock that a thread may take again while it holds it. Only the call that took it gives it back: a Lock that
// answers false leaves it to its outer holder.
class CAMutex {
public:
    explicit CAMutex(std::string_view name) : mName(name) {}
    CAMutex(const CAMutex&) = delete;
    CAMutex& operator=(const CAMutex&) = delete;
    virtual ~CAMutex() = default;

    const std::string& GetName() const { return mName; }

    // True when this call took the lock, false when the calling thread held it already.
    bool Lock() {
        if (IsOwnedByCurrentThread()) return false;
        mMutex.lock();
        mOwner.store(std::this_thread::get_id(), std::memory_order_relaxed);
        return true;
    }
    void Unlock() {
        mOwner.store({}, std::memory_order_relaxed);
        mMutex.unlock();
    }
    bool IsOwnedByCurrentThread() const { return mOwner.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

    // Holds the lock for a scope, unless the thread held it already.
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

protected:
    std::mutex mMutex;
    // Only the holder stores its own identity here, so a thread that reads its own finds it exactly when it holds it.
    std::atomic<std::thread::id> mOwner;

private:
    const std::string mName;
};
