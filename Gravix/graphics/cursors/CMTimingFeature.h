#pragma once

#include "platform/events/Timer.h"

// A second base for the cursor managers that look at the pointer again when it has been quiet for a while.
class CMTimingFeature {
public:
    virtual ~CMTimingFeature() = default;

protected:
    static constexpr std::chrono::milliseconds kPollInterval{250};

    // Arms the timer for one firing, or cancels it.
    void setTimer(bool armed) {
        if (armed)
            mTimer.Start(kPollInterval);
        else
            mTimer.Stop();
    }
    virtual void onTimerFired() = 0;

private:
    platform::Timer mTimer{[this] { onTimerFired(); }};
};
