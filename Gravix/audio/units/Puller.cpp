#include "Gravix/audio/units/Puller.h"

#include <thread>

#include "Gravix/audio/units/RoundBufferListQueue.h"
#include "platform/base/Immortal.h"

Puller& Puller::GetInstance() {
    return platform::Immortal<Puller>();
}

Puller::Puller() {
    std::thread(&Puller::Run, this).detach();
}

void Puller::Add(RoundBufferListQueue& queue) {
    const std::scoped_lock lock(mGuard);
    if (std::ranges::count(mWaiting, &queue) == 0) mWaiting.push_back(&queue);
    mChanged.notify_all();
}

void Puller::Remove(RoundBufferListQueue& queue) {
    std::unique_lock lock(mGuard);
    std::erase(mWaiting, &queue);
    mChanged.wait(lock, [&] { return mFilling != &queue; });
}

void Puller::Run() {
    std::unique_lock lock(mGuard);
    for (;;) {
        mChanged.wait(lock, [this] { return !mWaiting.empty(); });
        RoundBufferListQueue* const queue = mFilling = mWaiting.front();
        mWaiting.pop_front();
        lock.unlock();
        queue->FillInBackground();
        lock.lock();
        mFilling = nullptr;
        mChanged.notify_all();
    }
}
