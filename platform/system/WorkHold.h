#pragma once

// Work that a thread of its own does ahead of need, such as reading a file the program will want soon, held at its
// start by tests, as on a disk that has not answered yet.

#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace platform {

class WorkHold {
public:
    // While one lives, the work waits before it starts, until the hold goes or the work is stopped.
    class Held {
    public:
        explicit Held(WorkHold& hold);
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        WorkHold& mHold;
    };

    // The work's own first step: waits while a hold lives, or until `stop` is requested.
    void AwaitStart(std::stop_token stop);
    // The work's own last step, whether it did what it was for or was stopped.
    void End();

    // Whether the work waits for a hold now, and whether it is over.
    bool Waiting();
    bool Ended();

private:
    std::mutex mMutex;
    std::condition_variable_any mChanged;
    int mHolds = 0;
    bool mWaiting = false;
    bool mEnded = false;
};

}  // namespace platform
