/*
 * Runs a write again and again in forked processes, each told to die at a chosen step, and reports
 * whether it did. The constructor forks a server that waits on one pipe for step numbers.
 * DiesAtStep sends it a number and blocks until the answer comes on the other pipe, while the
 * server forks a try and waits for its exit status. The destructor sends 0, which ends the server,
 * and reaps it.
 */
#include "tests/support/Interruptions.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/files/WriteFault.h"

namespace test {
namespace {

// Exit statuses run from 0 to 255, so -1 cannot be taken for one.
constexpr int kNotExited = -1;

int Outcome(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : kNotExited;
}

// In the process that forks the tries, which ends when asked for step 0.
[[noreturn]] void Serve(int requests, int replies, const std::function<void()>& write) {
    // The end of the pipe stops the loop as a 0 does, so the server also ends when the test
    // process has gone.
    for (int nth = 0; read(requests, &nth, sizeof nth) == sizeof nth && nth > 0;) {
        const pid_t attempt = fork();
        if (attempt == 0) {
            // Set in the try alone, after the fork, so the server and later tries do not carry it.
            const platform::WriteFault fault(nth, {}, platform::WriteFault::Duration::kProcessDies);
            write();
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        const int outcome = attempt > 0 && waitpid(attempt, &status, 0) == attempt ? Outcome(status) : kNotExited;
        if (::write(replies, &outcome, sizeof outcome) != sizeof outcome) break;
    }
    _exit(EXIT_SUCCESS);
}

}  // namespace

StepInterrupter::StepInterrupter(std::function<void()> write) {
    int requests[2];
    int replies[2];
    if (pipe(requests) != 0 || pipe(replies) != 0) {
        ADD_FAILURE() << "Cannot make the pipes to a process that interrupts";
        return;
    }
    // Output still buffered would be copied by the fork and could come out twice.
    std::fflush(nullptr);
    mServer = fork();
    if (mServer == 0) {
        // Were this end kept, the server would hold its own pipe open and never read its end.
        close(requests[1]);
        close(replies[0]);
        Serve(requests[0], replies[1], write);
    }
    close(requests[0]);
    close(replies[1]);
    mRequests = requests[1];
    mReplies = replies[0];
    if (mServer < 0) ADD_FAILURE() << "Cannot start a process that interrupts";
}

StepInterrupter::~StepInterrupter() {
    const int stop = 0;
    if (mRequests >= 0 && ::write(mRequests, &stop, sizeof stop) == sizeof stop && mServer > 0)
        waitpid(mServer, nullptr, 0);
    if (mRequests >= 0) close(mRequests);
    if (mReplies >= 0) close(mReplies);
}

bool StepInterrupter::DiesAtStep(int nth) {
    int outcome = kNotExited;
    if (mServer <= 0 || ::write(mRequests, &nth, sizeof nth) != sizeof nth ||
        read(mReplies, &outcome, sizeof outcome) != sizeof outcome) {
        ADD_FAILURE() << "The process that interrupts is gone";
        return false;
    }
    EXPECT_TRUE(outcome == EXIT_SUCCESS || outcome == platform::WriteFault::kDeathExitStatus)
        << "The write at step " << nth << " ended otherwise: " << outcome;
    return outcome == platform::WriteFault::kDeathExitStatus;
}

}  // namespace test
