#include "Gravix/additions/CAPThread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>

namespace {

constexpr int kLeastNiceness = 0;
constexpr int kMostNiceness = 19;

}  // namespace

int CAPThread::NicenessOf(int priority) {
    return std::clamp((kDefaultPriority - priority) * kMostNiceness / (kDefaultPriority - 1), kLeastNiceness,
                      kMostNiceness);
}

void CAPThread::Start() {
    assert(!mThread.joinable());
    mThread = std::thread([this] {
        // A thread's niceness is its own here; failing to lower it only leaves it ordinary.
        if (const int niceness = NicenessOf(mPriority); niceness != kLeastNiceness)
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness);
        mEntry(mArgument);
    });
}
