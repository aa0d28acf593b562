#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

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
    [[noreturn]] void Run();

    std::mutex mGuard;
    std::condition_variable mChanged;
    std::deque<RoundBufferListQueue*> mWaiting;
    RoundBufferListQueue* mFilling = nullptr;
};
