/*
 * Draws a first period in StartRandom and a new one in Advance after each firing.
 */
#include "Tintora/application/messaging/RandomPeriodicTimer.h"

#include "Tintora/Sources/Utility/RandomFloatPool.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kMsPerTenth = 100;

}  // namespace

void RandomPeriodicTimer::StartRandom(std::uint32_t minMs, std::uint32_t maxMs, MessageCode code, MessageWord param,
                                      int shortParam) {
    // The division drops the rest: 1250 ms becomes 12 tenths, so a period may be 1200 ms.
    mMinTenths = static_cast<int>(minMs / kMsPerTenth);
    mMaxTenths = static_cast<int>(maxMs / kMsPerTenth);
    // Named with its class, since the override here does nothing.
    RTimer::Start(DrawPeriod(), code, param, shortParam);
}

std::uint32_t RandomPeriodicTimer::DrawPeriod() const {
    return (mMinTenths + GetRandomFloatPool().NextUpTo(mMaxTenths - mMinTenths)) * kMsPerTenth;
}

}  // namespace Tintora
