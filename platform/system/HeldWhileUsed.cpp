#include "platform/system/HeldWhileUsed.h"

#include <pthread.h>

#include <algorithm>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/Immortal.h"

namespace platform {
namespace {

// Every holder, so that a fork finds each one's lock free: the child has none of the parent's threads.
struct Holders {
    std::mutex mutex;
    std::vector<HeldWhileUsed*> all;
};

Holders& TheHolders() {
    return Immortal<Holders>();
}

}  // namespace

HeldWhileUsed::HeldWhileUsed(Duration keptIdle, std::function<bool()> load, std::function<void()> giveBack)
    : mKeptIdle(keptIdle), mLoad(std::move(load)), mGiveBack(std::move(giveBack)) {
    static const bool forkingTakesEveryLock = [] {
        pthread_atfork(
            [] {
                TheHolders().mutex.lock();
                for (HeldWhileUsed* holder : TheHolders().all) holder->mMutex.lock();
            },
            [] {
                for (HeldWhileUsed* holder : TheHolders().all) holder->mMutex.unlock();
                TheHolders().mutex.unlock();
            },
            [] {
                for (HeldWhileUsed* holder : TheHolders().all) {
                    // A condition that no thread of the child waits on, and a lock that its forking thread took.
                    new (&holder->mChanged) std::condition_variable();
                    holder->mThreadStarted = false;
                    holder->mMutex.unlock();
                }
                TheHolders().mutex.unlock();
            });
        return true;
    }();
    (void)forkingTakesEveryLock;
    const std::scoped_lock lock(TheHolders().mutex);
    TheHolders().all.push_back(this);
}

HeldWhileUsed::Use::Use(HeldWhileUsed& holder) : mHolder(holder) {
    const std::scoped_lock lock(mHolder.mMutex);
    if (!mHolder.mHolds) mHolder.mHolds = mHolder.mLoad();
    mHolds = mHolder.mHolds;
    ++mHolder.mInUse;
    if (mHolds && !std::exchange(mHolder.mThreadStarted, true))
        std::thread([&holder = mHolder] { holder.GiveBackWhenIdle(); }).detach();
}

HeldWhileUsed::Use::~Use() {
    {
        const std::scoped_lock lock(mHolder.mMutex);
        --mHolder.mInUse;
        mHolder.mLastUse = Now();
        mHolder.mLastUseOnTestClock = IsTestClockInUse();
    }
    mHolder.mChanged.notify_all();
}

bool HeldWhileUsed::Holds() {
    const std::scoped_lock lock(mMutex);
    return mHolds;
}

void HeldWhileUsed::GiveBackWhenIdle() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [&] { return mHolds && mInUse == 0; });
        // A test that takes the clock over starts the quiet while anew on its own clock.
        if (IsTestClockInUse() != mLastUseOnTestClock) {
            mLastUseOnTestClock = IsTestClockInUse();
            mLastUse = Now();
        }
        const Duration left = mLastUse + mKeptIdle - Now();
        if (left > Duration::zero()) {
            // A test's clock moves on, or is taken over, without waking this thread.
            const Duration look = IsTestClockInUse() ? std::chrono::milliseconds(10) : std::chrono::seconds(1);
            mChanged.wait_for(lock, std::min(left, look));
            continue;
        }
        mGiveBack();
        mHolds = false;
    }
}

}  // namespace platform
