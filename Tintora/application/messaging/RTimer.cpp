/*
 * Compares a due time with the clock on each idle pass and queues the target's message once that
 * time is reached. Start sets the due time and registers for the events that drive Check and
 * SetEnabled.
 */
#include "Tintora/application/messaging/RTimer.h"

#include "Gravix/Sources/OS/sysServices.h"

namespace Tintora {

RTimer::RTimer(CListener* target, unsigned flags, MessageCode code, MessageWord param, int shortParam)
    : RSender("TIMR"_cc), mTarget(target), mFlags(flags), mCode(code), mParam(param), mShortParam(shortParam) {}

void RTimer::Start(std::uint32_t periodMs, MessageCode code, MessageWord param, int shortParam) {
    if (code) mCode = code;
    if (param) mParam = param;
    if (shortParam) mShortParam = shortParam;
    mPeriod = periodMs;
    // A paused timer's clock stands still at the moment it was paused.
    mDue = (mActive ? sysGetMilliseconds() : mPausedAt) + periodMs;
    Register(kIdleEvents | kActivationEvents);
    mRunning = true;
}

void RTimer::Stop() {
    Broadcast({kStopped});
    mRunning = false;
}

void RTimer::Check(std::uint32_t now) {
    if (!mActive || !mRunning) return;
    sysIdleKeepPaceFor(mDue, now);
    if (now < mDue) return;
    SendTo(mTarget, mCode, mParam, mShortParam);
    if (mFlags & kOneShot) {
        // The order matters: the target gets its message, then the notice, and only then does the
        // timer delete itself, which drops whatever it still has queued.
        if (mFlags & kDeleteWhenDone) {
            SendTo(mTarget, kDeceased);
            SendTo(this, kDeceased);
        }
        Stop();
    } else if (mFlags & kPeriodic) {
        // Counts from the due time, not from now: with a period of 100, a timer due at 1000 and
        // checked at 1030 is next due at 1100.
        Advance();
    }
}

// Resuming adds the length of the pause: due at 5200, paused at 5000 and resumed at 9000, it is
// due at 9200.
void RTimer::SetEnabled(bool enable) {
    if (enable == mActive) return;
    mActive = enable;
    if (enable)
        ShiftDue(sysGetMilliseconds());
    else
        mPausedAt = sysGetMilliseconds();
}

void RTimer::HandleMessage(const zfMessage& message, MessageWord) {
    if (message.code == kDeceased) {
        delete this;
    } else if (message.code == kStopped && !mRunning) {
        Unregister();
        // Outside the list it would never hear that the window is active again.
        mActive = true;
    }
}

}  // namespace Tintora
