#include "Gravix/audio/units/Puller.h"

#include "Gravix/audio/units/RoundBufferListQueue.h"
#include "platform/base/Immortal.h"

namespace {

constexpr std::uint32_t kNothingToDo = 0;
constexpr std::uint32_t kQueuesWait = 1;

}  // namespace

Puller& Puller::GetInstance() {
    return platform::Immortal<Puller>();
}

Puller::Puller() {
    mThread.Start();
}

void Puller::Add(RoundBufferListQueue& queue) {
    const CAGuard::Locker locker(mComplexGuard);
    if (std::ranges::count(mWaiting, &queue) == 0) mWaiting.push_back(&queue);
    mComplexGuard.mCondition = kQueuesWait;
    mComplexGuard.NotifyAll();
}

void Puller::Remove(RoundBufferListQueue& queue) {
    const CAGuard::Locker locker(mComplexGuard);
    std::erase(mWaiting, &queue);
    if (mWaiting.empty()) mComplexGuard.mCondition = kNothingToDo;
    while (mFilling == &queue) mComplexGuard.Wait();
}

void* Puller::Run(void* puller) {
    static_cast<Puller*>(puller)->Pull();
}

void Puller::Pull() {
    for (;;) {
        mComplexGuard.LockWhenCondition(kQueuesWait);
        RoundBufferListQueue* const queue = mFilling = mWaiting.front();
        mWaiting.pop_front();
        if (mWaiting.empty()) mComplexGuard.mCondition = kNothingToDo;
        mComplexGuard.Unlock();
        queue->FillInBackground();
        mComplexGuard.Lock();
        mFilling = nullptr;
        mComplexGuard.NotifyAll();
        mComplexGuard.Unlock();
    }
}
