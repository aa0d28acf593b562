#pragma once

#include <thread>

// A thread that runs entry(argument) once it is started. Priorities run from 1, the lowest, to 63; 31 is an ordinary
// thread's. This system lets a program only lower a thread below the ordinary, so higher ones run as ordinary threads.
// Every priority here is fixed: the scheduler never moves a thread's niceness, so the fixed flag changes nothing.
class CAPThread {
public:
    using Entry = void* (*)(void*);
    static constexpr int kDefaultPriority = 31;

    CAPThread(Entry entry, void* argument, int priority = kDefaultPriority, bool /*fixedPriority*/ = false)
        : mEntry(entry), mArgument(argument), mPriority(priority) {}
    CAPThread(const CAPThread&) = delete;
    CAPThread& operator=(const CAPThread&) = delete;
    // Waits for the routine to end.
    ~CAPThread() { Join(); }

    // Once.
    void Start();
    bool IsRunning() const { return mThread.joinable(); }
    void Join() {
        if (mThread.joinable() && mThread.get_id() != std::this_thread::get_id()) mThread.join();
    }

    int GetPriority() const { return mPriority; }
    // The niceness that a priority stands for.
    static int NicenessOf(int priority);

private:
    const Entry mEntry;
    void* const mArgument;
    const int mPriority;
    std::thread mThread;
};
