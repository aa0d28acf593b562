#pragma once

#include <deque>

#include "Gravix/additions/CAConditionGuard.h"
#include "Gravix/additions/CAPThread.h"

class RoundBufferListQueue;

// The one thread that fills buffer queues. It starts on first use and sleeps when there is no work.
class Puller {
public:
    static Puller& GetInstance();
    Puller();

    void Add(RoundBufferListQueue& queue);
    // Waits when the queue is being filled just now.
    void Remove(RoundBufferListQueue& queue);

private:
    static void* Run(void* puller);
    [[noreturn]] void Pull();

    CAPThread mThread{&Puller::Run, this, CAPThread::kDefaultPriority, false};
    // Its condition is 0 while there is nothing to do and 1 while queues wait.
    CAConditionGuard mComplexGuard{"Puller::mComplexGuard", 0};
    std::deque<RoundBufferListQueue*> mWaiting;
    RoundBufferListQueue* mFilling = nullptr;
};
