/*
 * Counts the living holds under one mutex and keeps the work waiting until none is left or a stop
 * is requested.
 */
#include "platform/system/WorkHold.h"

namespace platform {

WorkHold::Held::Held(WorkHold& hold) : mHold(hold) {
    const std::scoped_lock lock(mHold.mMutex);
    ++mHold.mHolds;
}

WorkHold::Held::~Held() {
    const std::scoped_lock lock(mHold.mMutex);
    --mHold.mHolds;
    mHold.mChanged.notify_all();
}

void WorkHold::AwaitStart(std::stop_token stop) {
    std::unique_lock lock(mMutex);
    mWaiting = mHolds > 0;
    mChanged.notify_all();
    // A stop ends the wait even while holds remain, and nothing is returned to tell the two apart,
    // so the work must check its token itself.
    mChanged.wait(lock, stop, [this] { return mHolds == 0; });
    mWaiting = false;
}

void WorkHold::End() {
    const std::scoped_lock lock(mMutex);
    mEnded = true;
}

bool WorkHold::Waiting() {
    const std::scoped_lock lock(mMutex);
    return mWaiting;
}

bool WorkHold::Ended() {
    const std::scoped_lock lock(mMutex);
    return mEnded;
}

}  // namespace platform
