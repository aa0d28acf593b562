#pragma once

#include <functional>

namespace test {

// Cuts a write short at each of its steps in turn, by the death of the process that makes it, as when the power goes.
// Each try runs in a process forked from one that is made with this object, before the test has started threads of its
// own (the toolkit's pool among them), since a fork keeps only the thread that makes it. So `write` must take what it
// needs from the disk, not from what the test has done since.
class StepInterrupter {
public:
    explicit StepInterrupter(std::function<void()> write);
    StepInterrupter(const StepInterrupter&) = delete;
    StepInterrupter& operator=(const StepInterrupter&) = delete;
    ~StepInterrupter();

    // True when the write died at its n-th operation that creates, writes or renames something; false when it
    // finished first. What it left on the disk is there to be looked at.
    bool DiesAtStep(int nth);

private:
    int mRequests = -1;
    int mReplies = -1;
    int mServer = -1;
};

}  // namespace test
