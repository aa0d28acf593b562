/*
 * Keeps a list of live timers and fires those that are due when the event loop asks. Fire sets the
 * next due time before it calls the function, so a Start or Stop inside the function has the last
 * word.
 */
#include "platform/events/Timer.h"

#include <algorithm>
#include <vector>

#include "platform/base/Immortal.h"
#include "platform/base/ScopeExit.h"

namespace platform {
namespace {

struct TimerList : std::vector<Timer*> {};

bool Exists(const Timer* timer) {
    return std::ranges::count(Immortal<TimerList>(), timer) != 0;
}

}  // namespace

Timer::Timer(std::function<void()> function) : mFunction(std::move(function)) {
    Immortal<TimerList>().push_back(this);
}

Timer::~Timer() {
    std::erase(Immortal<TimerList>(), this);
}

void Timer::Start(Duration delay, Duration interval) {
    mDue = Now() + delay;
    mInterval = interval;
}

void Timer::FireDue() {
    const Duration now = Now();
    if (NextDue() > now) return;
    // Functions may create and destroy timers, so the walk uses a copy and checks that each timer
    // still exists.
    for (Timer* timer : TimerList(Immortal<TimerList>()))
        if (Exists(timer) && !timer->mFiring && timer->mDue <= now) timer->Fire(now);
}

Duration Timer::NextDue() {
    // A timer inside its own function is left out; its overdue time would keep a nested wait from
    // sleeping.
    Duration next = kForever;
    for (const Timer* timer : Immortal<TimerList>())
        if (!timer->mFiring) next = std::min(next, timer->mDue);
    return next;
}

// Due at 100 with interval 30 and fired at 175, a timer moves on by (75 / 30 + 1) * 30 = 90 to
// 190.
void Timer::Fire(Duration now) {
    // Firings that were missed are dropped, and the rhythm is kept.
    if (mInterval > Duration::zero())
        mDue += ((now - mDue) / mInterval + 1) * mInterval;
    else
        Stop();

    mFiring = true;
    const ScopeExit fired([timer = this] {
        if (Exists(timer)) timer->mFiring = false;
    });
    // A copy, because the function may destroy its timer.
    const auto function = mFunction;
    function();
}

}  // namespace platform
