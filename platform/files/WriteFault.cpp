/*
 * Counts the operations that ask Next() and fails those chosen, through one process-wide pointer:
 * a newer WriteFault replaces the older, and the end of either clears it.
 */
#include "platform/files/WriteFault.h"

#include <unistd.h>

namespace platform {
namespace {

std::atomic<WriteFault*> gFault = nullptr;

}  // namespace

WriteFault::WriteFault(int nth, std::errc error, Duration duration) : mNth(nth), mError(error), mDuration(duration) {
    gFault = this;
}

WriteFault::~WriteFault() {
    gFault = nullptr;
}

std::error_code WriteFault::Next() {
    WriteFault* fault = gFault;
    if (!fault) return {};
    const int count = ++fault->mCount;
    if (fault->mDuration == Duration::kProcessDies) {
        if (count == fault->mNth) _exit(kDeathExitStatus);
        return {};
    }
    // With n = 3, kOnce fails only operation 3, kFromThenOn also 4, 5 and on.
    const bool fails = fault->mDuration == Duration::kOnce ? count == fault->mNth : count >= fault->mNth;
    return fails ? make_error_code(fault->mError) : std::error_code();
}

}  // namespace platform
