#pragma once

#include "Tintora/application/messaging/RTimer.h"

namespace Tintora {

// A repeating timer that draws each period between two bounds, in whole tenths of a second.
class RandomPeriodicTimer : public RTimer {
public:
    RandomPeriodicTimer(CListener* target, MessageCode code, MessageWord param = {}, int shortParam = 0)
        : RTimer(target, kPeriodic, code, param, shortParam) {}

    void StartRandom(std::uint32_t minMs, std::uint32_t maxMs, MessageCode code = {}, MessageWord param = {},
                     int shortParam = 0);

private:
    void Start(std::uint32_t, MessageCode, MessageWord, int) override {}
    void Advance() override { mDue += DrawPeriod(); }
    std::uint32_t DrawPeriod() const;

    int mMinTenths = 0;
    int mMaxTenths = 0;
};

}  // namespace Tintora
