#pragma once

// Something costly that is loaded at a use and given back to the system by a thread of its own once nothing has used
// it for a while: the speech synthesiser and its voices, the spell checker's dictionaries. What is loaded again must
// answer as before.

#include <condition_variable>
#include <functional>
#include <mutex>

#include "platform/system/Clock.h"

namespace platform {

class HeldWhileUsed {
public:
    // `load` runs at the start of a use while nothing is held, and says whether something is held now; `giveBack` runs
    // once nothing has used it for `keptIdle`, on the holder's thread. Both run with the holder's lock taken. A holder
    // is never destroyed: its thread lives as long as the program, and a program forked from this one starts a thread
    // of its own at its next use.
    HeldWhileUsed(Duration keptIdle, std::function<bool()> load, std::function<void()> giveBack);
    HeldWhileUsed(const HeldWhileUsed&) = delete;
    HeldWhileUsed& operator=(const HeldWhileUsed&) = delete;

    // While one lives nothing is given back; the quiet while starts as the last one ends. Any thread may use it.
    class Use {
    public:
        explicit Use(HeldWhileUsed& holder);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        bool Holds() const { return mHolds; }

    private:
        HeldWhileUsed& mHolder;
        bool mHolds = false;
    };

    // Whether something is held now.
    bool Holds();

private:
    ~HeldWhileUsed() = default;
    void GiveBackWhenIdle();

    const Duration mKeptIdle;
    const std::function<bool()> mLoad;
    const std::function<void()> mGiveBack;
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mHolds = false;
    int mInUse = 0;
    Duration mLastUse{};
    bool mLastUseOnTestClock = false;
    bool mThreadStarted = false;
};

}  // namespace platform
